/*
 * Fills seven feature tables from the backend or from their packaged copies, and the avatar and
 * error notice tables from packaged copies alone. Init sends one request per task; a usable reply
 * fills the task's table, while an empty or unparsable one falls back to the packaged copy at
 * once. OnConfigShouldReady closes the tasks that are still open, and a finished task takes no
 * further reply.
 */
#include "gamecentre/tables/remote_config_manager.h"

#include <algorithm>

#include "framework/core/debug_util.h"
#include "gamecentre/tables/avatar_config.h"
#include "gamecentre/tables/default_game_config.h"
#include "gamecentre/tables/error_notice_config.h"
#include "gamecentre/tables/mission_config.h"
#include "gamecentre/tables/recommend_config.h"
#include "gamecentre/tables/sign_in_config.h"
#include "gamecentre/tables/spin_config.h"
#include "gamecentre/tables/vip_reward_config.h"
#include "gamecentre/tables/waterfall_config.h"
#include "proto/others.pb.h"
#include "protocol/names.h"
#include "session/api/api_manager.h"

namespace brisko {

void RemoteConfigManager::Init() {
    // Pending replies hold references into tasks_, so the list must not be rebuilt or grown once
    // requests are out.
    if (!tasks_.empty()) return;
    using namespace Config;
    tasks_ = {
        {"config_default_game", &DefaultGame::DefaultGameConfigManager::Instance()},
        {"config_mission", &Misson::MissionConfigManager::Instance()},
        {"config_sign", &SignIn::SignInConfigManager::Instance()},
        {"config_spin", &Spin::SpinConfigManager::Instance()},
        {"config_vip_reward", &VipReward::VipRewardConfigManager::Instance()},
        {"config_waterfall", &Waterfall::WaterfallConfigManager::Instance()},
        {"config_bubble", &Recommend::RecommendConfigManager::Instance()},
    };
    for (Task& task : tasks_) Start(task);
    Avatar::AvatarConfigManager::Instance().UsePackagedCopy();
    ErrorNotice::ErrorNoticeConfigManager::Instance().UsePackagedCopy();
}

void RemoteConfigManager::Start(Task& task) {
    pb::CGetConfig request;
    request.set_route(task.route);
    APIManager::Instance().Send<pb::SGetConfig>(
        request, Guard([&task](const pb::SGetConfig& reply) {
            if (task.finished) return;
            if (reply.config().json().empty() || !task.table->TryParse(reply.config().json()))
                return task.UseLocal();
            DebugUtil::Log("{}: use remote config", task.route);
            task.finished = true;
        }),
        [route = task.route](pb::ErrorCode code, const std::string& message, const auto*) {
            // A failed request leaves the task open; its table waits for OnConfigShouldReady to
            // get the packaged copy.
            DebugUtil::LogError("{} CGetConfig Error {} {}", route, MemberName(code), message);
        });
}

void RemoteConfigManager::Task::UseLocal() {
    table->UsePackagedCopy();
    DebugUtil::Log("{}: use local config", route);
    // Set whatever UsePackagedCopy returns, so a bad packaged copy can't keep IsFinished false.
    finished = true;
}

bool RemoteConfigManager::IsFinished() const { return std::ranges::all_of(tasks_, &Task::finished); }

void RemoteConfigManager::OnConfigShouldReady() {
    for (Task& task : tasks_) {
        if (!task.finished) task.UseLocal();
    }
}

}  // namespace brisko
