/*
 * Turns the product's own events into payloads for BIManager, in two forms. Game events and item
 * changes are written as JSON text and handed over at once. Protobuf events wait in a list until
 * storage is ready, because their header takes the player's ad group from it, and are then
 * released frame by frame.
 */
#include "analytics/events/tn_bi.h"

#include <fmt/format.h>

#include "analytics/common_storage.h"
#include "analytics/events/bi_manager.h"
#include "platform/base/json.h"
#include "protocol/payload.h"
#include "session/api/api_manager.h"

namespace brisko {
namespace {

constexpr const char* kScheme = "brisko";

// The backend expects the header that the games send; the game centre has nothing to put in it.
constexpr std::string_view kCommon =
    R"({"tnCoin":"","tnEnergy":"","tnKey":0,"tnMaxLevel":0,"currentCoin":"","currentDiamond":"",)"
    R"("currentEnergy":"","currentPet":"","maxLevelId":0,"maxLevelIdExtreme":0,"maxMapId":0,)"
    R"("offline":true,"settingLanguage":"","upgrade":{},"userGroupsVelmora":{}})";

// Here an empty text becomes null. SendBriskoGameEvent differs: it writes an empty text as it is,
// and null only for a missing one.
Json NullIfEmpty(const std::string& text) { return text.empty() ? Json() : Json(text); }

void SendWithHeader(pb::BiEventBrisko event) {
    // Describes the connection at the moment of sending, which for a held event is later than the
    // report.
    event.mutable_common()->set_offline(!APIManager::Instance().HasNetwork());
    if (const StorageCommon* common = ReadyCommonStorage())
        event.mutable_common()->set_usergroupad(static_cast<uint32_t>(common->AdsPredictUserGroup()));
    BIManager::Instance().SendEvent(event);
}

}  // namespace

void TnBI::SendBriskoGameEvent(GameEventType type, bool isAuto, const Text& data1, const Text& data2,
                               const Text& data3, const Text& status) {
    Json event;
    event["gameEventType"] = GetAttributeName(type);
    event["data1"] = WriteJson(data1);
    event["data2"] = WriteJson(data2);
    event["data3"] = WriteJson(data3);
    event["isAuto"] = isAuto;
    event["status"] = WriteJson(status);
    // Doubled braces give single ones in the output. The header is passed as an argument, so its
    // own braces are not read as format fields.
    BIManager::Instance().SendEvent(
        kPayloadType, fmt::format(R"({{"common":{},"gameEvent":{}}})", kCommon, JsonText(event)), kScheme);
}

void TnBI::SendItemChangeEvent(Item item, int64_t amount, uint64_t current,
                               const ItemChangeReasonArgs& args) {
    Json event;
    // A reference into `event`, so what is set below lands under "itemChange".
    Json& change = event["itemChange"];
    change["data1"] = NullIfEmpty(args.data1);
    change["data2"] = NullIfEmpty(args.data2);
    change["data3"] = NullIfEmpty(args.data3);
    change["item"] = GetAttributeName(item);
    change["reason"] = GetAttributeName(args.reason);
    change["amount"] = amount;
    change["current"] = current;
    BIManager::Instance().SendEvent(kPayloadType, JsonText(event), kScheme);
}

void TnBI::SendEvent(const pb::Message& message) {
    pb::BiEventBrisko event;
    // Wraps the message before storage is looked at, so a wrong kind throws at the caller and is
    // not held.
    SetPayload(event, message);
    if (StorageManager::Instance().Inited()) return SendWithHeader(std::move(event));
    messages_.push_back(std::move(event));
}

void TnBI::OnFrame() {
    // Releases one held event a frame, so ten of them take ten frames and no single frame bears
    // the whole backlog.
    if (messages_.empty() || !StorageManager::Instance().Inited()) return;
    SendWithHeader(std::move(messages_.front()));
    messages_.pop_front();
}

}  // namespace brisko
