// Analytics events, and the record of a player's properties.
#include <fstream>

#include "localserver/api/route.h"
#include "proto/bi.pb.h"
#include "proto/personas_api.pb.h"
#include "protocol/json_view.h"
#include "protocol/names.h"

namespace brisko {
namespace {

// The payload type names either a message or a kind of JSON text.
Json DecodedPayload(const pb::BiEvent& event) {
    // An unknown type, or bytes that don't decode as the named message, fall through to the JSON
    // attempt, and what isn't JSON either is logged as plain text. A bad payload therefore doesn't
    // cost the event.
    const auto message = NewMessage(event.payload_type());
    if (message && Decode(event.payload(), *message)) return ToJsonView(*message);
    return ParseJson(event.payload()).value_or(event.payload());
}

pb::ErrorCode SendEvents(Call& call, const pb::CSendEvents& request, pb::SSendEvents&) {
    std::ofstream file(call.backend.eventFile, std::ios::app);
    for (const pb::BiEvent& event : request.bi_events()) {
        Json line = ToJsonView(event);
        // Replaces the payload as the view shows it with its readable form.
        line["Payload"] = DecodedPayload(event);
        file << JsonText(line) << '\n';
    }
    // A stream keeps its error state, so this one check also catches a file that didn't open or an
    // earlier write that failed.
    return file.flush() ? pb::SUCCESS : pb::UNKNOWN_ERROR;
}

pb::ErrorCode GetPersonas(Call& call, const pb::CGetPersonas&, pb::SGetPersonas& answer) {
    // A player without a record gets success and an answer with no personas set.
    if (call.player.personas.is_null()) return pb::SUCCESS;
    return FromJsonView(call.player.personas, *answer.mutable_personas()) ? pb::SUCCESS : pb::UNKNOWN_ERROR;
}

pb::ErrorCode UpdatePersonas(Call& call, const pb::CUpdatePersonas& request, pb::SUpdatePersonas&) {
    // The new record replaces the old one whole; properties missing from the request are not
    // carried over.
    call.player.personas = ToJsonView(request.personas());
    return pb::SUCCESS;
}

}  // namespace

Routes AnalyticsRoutes() {
    return {
        {"POST", "/bi", SendEvents},
        {"GET", "/api/personas", GetPersonas},
        {"POST", "/api/personas", UpdatePersonas},
    };
}

}  // namespace brisko
