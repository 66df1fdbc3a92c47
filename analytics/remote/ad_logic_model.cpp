/*
 * Fetches the client configuration and keeps its JSON text as it came, without parsing it; a reply
 * without a config and a failure both leave the earlier text in place.
 */
#include "analytics/remote/ad_logic_model.h"

#include "framework/core/debug_util.h"
#include "proto/others.pb.h"
#include "protocol/codec.h"
#include "protocol/names.h"
#include "session/api/api_manager.h"

namespace brisko {

void AdLogicModel::GetRemotoConfig() {
    APIManager::Instance().Send<pb::SGetConfig>(
        pb::CGetConfig(), Guard([this](const pb::SGetConfig& reply) {
            if (!reply.has_config()) return;
            json_ = reply.config().json();
            DebugUtil::Log("Getted remote ad raw data : {}", json_);
        }),
        [](pb::ErrorCode code, const std::string& message, const pb::SGetConfig* reply) {
            // A failure may come without a reply, hence the check.
            DebugUtil::Log("CGetConfig Error {}  {}  {}", MemberName(code), message,
                           reply ? ToString(*reply) : "");
        });
}

}  // namespace brisko
