/*
 * Sends the segmentation request, either for the player's own groups or for groups that the caller
 * names. Both forms of Request end in Send, which hands a good answer to the callback and then to
 * Record; a failure is reported and the callback gets null. Send tells the two forms apart only by
 * whether the request names groups.
 */
#include "analytics/hub/user_group_config_manager.h"

#include "analytics/common_storage.h"
#include "analytics/events/bi_manager.h"
#include "framework/core/debug_util.h"
#include "protocol/map_field.h"
#include "session/api/api_manager.h"

namespace brisko::UserGroupConfigManager {
namespace {

using Response = pb::SGetSegmentationConfig;

void Record(const Response& response, bool withCampaign) {
    // When this is null, nothing is saved but the events are still sent.
    StorageCommon* common = ReadyCommonStorage();
    if (common && withCampaign) common->CampaignTypeCode.Set(response.campaign_type_code());
    for (const auto& group : response.group_id_data()) {
        if (common) common->RemoteGroupIdDatas.Set(group.key(), group.value());
        BIManager::Instance().SendCommonGameEvent(
            pb::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_SUCCESS,
            {group.key(), std::to_string(group.value())});
    }
}

void Send(const pb::CGetSegmentationConfig& request, const Callback& callback) {
    APIManager::Instance().Send<Response>(
        request,
        [callback, isOwnGroups = request.config_group_id().empty()](const Response& response) {
            // The callback comes first, so it sees the saved groups as they were before this
            // answer.
            callback(&response);
            Record(response, isOwnGroups);
        },
        [callback](pb::ErrorCode, const std::string& message, const Response*) {
            BIManager::Instance().SendCommonGameEvent(
                pb::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_FAILURE, {message});
            DebugUtil::LogError("### SGetSegmentationConfig response Error ###{}", message);
            callback(nullptr);
        });
}

}  // namespace

void Request(const std::vector<std::string>& configNames, Callback callback, bool onlyGroupConfig) {
    pb::CGetSegmentationConfig request;
    request.mutable_config_key()->Add(configNames.begin(), configNames.end());
    request.set_only_group_config(onlyGroupConfig);
    Send(request, callback);
}

void Request(const WantedGroups& configs, Callback callback, bool onlyGroupConfig) {
    // An empty list would leave config_group_id empty, and Send would then take the request for
    // one about the player's own groups.
    if (configs.empty()) return;
    pb::CGetSegmentationConfig request;
    for (const auto& [module, group] : configs) {
        request.add_config_key(module);
        MapSet(*request.mutable_config_group_id(), module, group);
    }
    request.set_only_group_config(onlyGroupConfig);
    Send(request, callback);
}

}  // namespace brisko::UserGroupConfigManager
