// The event kinds of BIManager, and the forwarding of named events to the outside trackers.
#include <stdexcept>

#include "analytics/events/bi_manager.h"
#include "analytics/ports.h"
#include "analytics/remote/firebase_state.h"
#include "framework/core/debug_util.h"
#include "framework/device/device_helper.h"
#include "platform/base/text.h"
#include "platform/engine/port.h"
#include "proto/brisko_bi.pb.h"
#include "protocol/codec.h"
#include "protocol/map_field.h"
#include "protocol/names.h"
#include "protocol/payload.h"

namespace brisko {
namespace {

// Windows are fixed slices of the device clock, not a sliding span: 25,000 ms falls in window 2,
// which runs from 20,000 to 29,999. Errors just before and just after a boundary are counted
// apart.
constexpr uint64_t kErrorWindowMs = 10'000;
constexpr int kErrorsPerWindow = 11;
constexpr int kDeepestInnerException = 4;

// Adding and looking up both go through this key, so they can't disagree: "GAME_EVENT_ENTER_GAME"
// and "GameEventEnterGame" both become "gameevententergame".
std::string TrackingKey(std::string_view eventName) { return ToLower(ReplaceAll(eventName, "_", "")); }

}  // namespace

void BIManager::SendEvent(const pb::Message& message) {
    SendEvent(BareName(message), Encode(message));
    // Product events that carry a game event also go to the outside trackers; other messages are
    // just queued.
    const auto* product = dynamic_cast<const pb::BiEventBrisko*>(&message);
    if (product && product->has_game_event()) {
        // The name is worked out now and captured by value, since `message` is the caller's and
        // may be gone when the main thread gets to this.
        RunOnMainThread([this, name = MemberName(product->game_event().game_event_type())] {
            onThirdPartyTracking(name);
        });
    }
}

void BIManager::SendCommonEvent(const pb::Message& message) {
    Sdk envelope;
    // A message that fits none of the envelope's kinds throws here, before anything is queued.
    SetPayload(envelope, message);
    SendEvent(envelope);
}

void BIManager::SendCommonGameEvent(Sdk::CommonGameEventType type, const Texts& args) {
    Sdk::CommonGameEvent event;
    event.set_common_game_event_type(type);
    // The arguments have no keys, so their order is all that tells them apart.
    event.mutable_params()->Add(args.begin(), args.end());
    SendCommonEvent(event);
}

void BIManager::SendCommonGameEventWithExtras(Sdk::CommonGameEventType type, const TextMap& extras) {
    Sdk::CommonGameEvent event;
    event.set_common_game_event_type(type);
    AddAllKVPFrom(*event.mutable_extras(), extras);
    SendCommonEvent(event);
}

void BIManager::OnFocus(bool focused) {
    // Losing the focus is an event too, and goes out with focus = "False".
    SendCommonGameEventWithExtras(Sdk::COMMON_GAME_EVENT_TYPE_APPLICATION_FOCUS, {{"focus", Flag(focused)}});
}

void BIManager::OnPause(bool paused) {
    SendCommonGameEventWithExtras(Sdk::COMMON_GAME_EVENT_TYPE_APPLICATION_PAUSE, {{"pause", Flag(paused)}});
}

void BIManager::SendCommonOpsEvent(const std::string& eventType, const std::string& eventId,
                                   Sdk::CommonOpsEventAction action, const Texts& args) {
    Sdk::CommonOpsEvent event;
    event.set_event_type(eventType);
    event.set_event_id(eventId);
    event.set_event_action(action);
    event.mutable_params()->Add(args.begin(), args.end());
    SendCommonEvent(event);
}

void BIManager::SendCommonMonetizationAdEvent(Sdk::CommonMonetizationAdEventType type,
                                              const std::string& placement,
                                              Sdk::CommonMonetizationAdEventFailedReason reason,
                                              const Texts& args) {
    Sdk::CommonMonetizationAdEvent event;
    event.set_monetization_event_type(type);
    event.set_placement(placement);
    event.set_reason(reason);
    event.mutable_params()->Add(args.begin(), args.end());
    SendCommonEvent(event);
}

void BIManager::SendCommonMonetizationAdEvent(Sdk::CommonMonetizationAdEventType type,
                                              Sdk::CommonMonetizationAdEventPlacement placement,
                                              Sdk::CommonMonetizationAdEventFailedReason reason,
                                              const Texts& args) {
    // The placement's schema name becomes the text, so both overloads produce the same kind of
    // event.
    SendCommonMonetizationAdEvent(type, MemberName(placement), reason, args);
}

void BIManager::SendDebugEvent(const TextMap& infos) {
    Sdk::DebugEvent event;
    AddAllKVPFrom(*event.mutable_infos(), infos);
    SendCommonEvent(event);
}

void BIManager::SendErrorEvent(Sdk::ErrorEvent event) {
    // The limit is applied on the main thread, so the two counters need no lock. The event is
    // moved into the action, which may outlive this call.
    RunOnMainThread([this, event = std::move(event)] {
        const uint64_t window = DeviceHelper::CurrentTimeMillis() / kErrorWindowMs;
        // The exchange stores the new window and yields the old one. From 19,999 ms to 20,000 ms
        // the window goes from 1 to 2, and the count starts again at 0.
        if (std::exchange(errorWindow_, window) != window) errorsInWindow_ = 0;
        // The eleventh error finds a count of 10 and passes; the twelfth finds 11 and is dropped
        // until the window changes.
        if (errorsInWindow_ == kErrorsPerWindow) return;
        ++errorsInWindow_;
        SendCommonEvent(event);
    });
}

// Reports the outermost exception first, then calls itself for the one nested in it, with the same
// protocol and a depth one greater.
void BIManager::SendException(const std::exception& exception, int depth, std::string_view protocol) {
    // Reporting a failed upload would only feed the next one.
    if (protocol == pb::CSendEvents::descriptor()->name()) return;

    Sdk::ErrorEvent event;
    // The parameter is a reference to a polymorphic type, so typeid gives the class that was
    // really thrown, not std::exception.
    event.set_errno_(TypeName(typeid(exception)));
    event.set_errmsg(exception.what());
    event.set_log_type("Exception");
    event.set_protocol(std::string(protocol));
    DebugUtil::LogError("Error Type: {0} , Msg : {1}\n Stack : {2}", event.errno_(), event.errmsg(),
                        event.stack());
    // Passes a copy, because the event is read again below.
    SendErrorEvent(event);
    // Firebase is told outside SendErrorEvent, so the limit on errors per window doesn't apply to
    // it.
    RunOnMainThread([type = event.errno_(), message = event.errmsg()] {
        auto* firebase = Port<IFirebaseTracker>::Get();
        if (firebase && FirebaseState::Instance().Initialized) firebase->LogException(type, message);
    });

    // std::throw_with_nested adds std::nested_exception as a second base of what it throws, which
    // this cast finds.
    const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
    // Starting from depth 0, the exceptions at depths 0 to 4 are reported, five at the most. The
    // null check has to come first: rethrow_nested ends the program when nothing is nested.
    if (!outer || !outer->nested_ptr() || depth >= kDeepestInnerException) return;
    try {
        outer->rethrow_nested();
    } catch (const std::exception& inner) {
        // The recursion stays inside the handler, where `inner` is still alive.
        SendException(inner, depth + 1, protocol);
    } catch (...) {
        // Something that is no std::exception has neither a name nor a message to report.
    }
}

void BIManager::AddThirdPartyTrackingConfig(std::string_view gameEvent, ThirdPartyTrackingConfig config) {
    // emplace leaves an existing row as it was, so a failed second call doesn't change the table.
    if (!trackingConfigs_.emplace(TrackingKey(gameEvent), std::move(config)).second)
        throw std::invalid_argument(fmt::format("the tracking table already has {}", gameEvent));
}

const ThirdPartyTrackingConfig* BIManager::GetThirdPartyTrackingConfig(std::string_view gameEvent) const {
    const auto row = trackingConfigs_.find(TrackingKey(gameEvent));
    // The pointer is into the map, whose nodes don't move, so it stays valid when more rows are
    // added.
    return row == trackingConfigs_.end() ? nullptr : &row->second;
}

void BIManager::onThirdPartyTracking(const std::string& gameEventType) const {
    const ThirdPartyTrackingConfig* row = GetThirdPartyTrackingConfig(gameEventType);
    // The table decides what leaves for the trackers: an event without a row goes to neither of
    // them.
    if (!row) return;
    auto* firebase = Port<IFirebaseTracker>::Get();
    // Firebase gets the name as it was passed in, not the folded lookup key.
    if (firebase && row->enableFirebase) firebase->TrackEvent(gameEventType, 0, "{}");
    auto* attribution = Port<IAttributionTracker>::Get();
    // This tracker is given the row's token instead of the name, so a row without a token has
    // nothing to send.
    if (attribution && row->enableAdjust && !row->adjustEventToken.empty())
        attribution->TrackEventWithToken(row->adjustEventToken);
}

}  // namespace brisko
