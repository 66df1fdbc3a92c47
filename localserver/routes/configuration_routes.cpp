// The heartbeat, configuration texts and the groups that select them.
#include "localserver/api/route.h"
#include "proto/others.pb.h"
#include "proto/remote_config.pb.h"
#include "protocol/map_field.h"

namespace brisko {
namespace {

pb::ErrorCode HeartBeat(Call& call, const pb::CHeartBeat&, pb::SHeartBeat& answer) {
    answer.set_timestamp(call.nowMs);
    return pb::SUCCESS;
}

// An empty text makes the app use its packaged table at once. An error would cost its start 5 s, and
// "{}" would empty the table.
pb::ErrorCode GetConfig(Call& call, const pb::CGetConfig& request, pb::SGetConfig& answer) {
    const auto config = call.backend.configs.find(request.route());
    answer.mutable_config()->set_json(config == call.backend.configs.end() ? "" : config->second);
    return pb::SUCCESS;
}

pb::ErrorCode GetSegmentation(Call& call, const pb::CGetSegmentationConfig& request,
                              pb::SGetSegmentationConfig& answer) {
    const Knobs& knobs = call.backend.knobs;
    answer.set_campaign_type_code(knobs.campaignTypeCode);
    for (const std::string& module : request.config_key()) {
        if (!knobs.segments.contains(module)) continue;
        const Knobs::Segment& segment = knobs.segments.at(module);
        const auto* wanted = MapFind(request.config_group_id(), module);
        const uint32_t group = wanted ? wanted->value() : segment.playerGroup;
        if (!segment.jsonByGroup.contains(group)) continue;
        pb::ConfigVersionCode version;
        version.set_android_version(segment.version);
        version.set_ios_version(segment.version);
        MapSet(*answer.mutable_config_data(), module, segment.jsonByGroup.at(group));
        MapSet(*answer.mutable_group_id_data(), module, group);
        MapSet(*answer.mutable_version_code(), module, version);
    }
    return pb::SUCCESS;
}

}  // namespace

Routes ConfigurationRoutes() {
    return {
        {"GET", "/api/heart_beat", HeartBeat},
        {"GET", "/client_config", GetConfig},
        {"GET", "/api/segmentation_config", GetSegmentation},
    };
}

}  // namespace brisko
