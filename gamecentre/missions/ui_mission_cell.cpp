/*
 * Fills one mission's cell from its table row, its status and the progress that MissionModule
 * holds, and acts on its buttons. Init stores the row and the click handlers read it later, so a
 * cell acts on the row of its latest Init. The go button leads to a game, a rewarded video or the
 * sign-in tab, while the claim button hands the row to MissionModule.
 */
#include "gamecentre/missions/ui_mission_cell.h"

#include <fmt/format.h>

#include "analytics/events/tn_bi.h"
#include "framework/images/atlas_manager.h"
#include "framework/ui/ui_manager.h"
#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/missions/mission_module.h"
#include "gamecentre/tasks/ui_task_group.h"
#include "gamehost/launch/game_launcher.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "plugins/ads/ads_manager.h"

namespace brisko {
namespace {

const GameVersionInfo* GameOf(const MissionRow& row) {
    if (row.subGameScheme.empty()) return nullptr;
    return GameCenterModule::Instance().GetGameVersionInfo(row.subGameScheme);
}

void WatchVideo() {
    auto& ads = Adaptix::AdsManager::Instance();
    if (!ads.IsRewardReady())
        return UIManager::Instance().ShowFloatingTips("No more video, please try again later");
    const auto onEnd = [](bool rewarded) {
        // A video that ends without the reward stops here, so neither the WatchedRV notification
        // nor the analytics event goes out for it.
        if (!rewarded) return;
        FireNotify(NotifyTypes::WatchedRV);
        TnBI::Instance().SendBriskoGameEvent(pb::BiEventBrisko::GAME_EVENT_WATCH_AD, false, "0");
    };
    ads.PlayReward(onEnd, "mission");
}

}  // namespace

void UIMissionCell::OnCreate() {
    view_.FindChildren(GetNode());
    view_.goButton.OnClick().Add([this] { OnClickGo(); });
    view_.claimButton.OnClick().Add([this] { OnClickClaim(); });
}

void UIMissionCell::Init(const MissionRow& row, uint32_t status) {
    using namespace MissionStatus;
    row_ = row;
    // The view is filled in OnCreate, which has to have run before Init.
    const Transform& node = view_.transform;
    if (const Sprite icon = AtlasManager::GetSprite("TaskIconAtlas", row.icon)) {
        Image(node.Find("Icon")).SetSprite(icon);
        node.SetString("iconName", row.icon);
    }

    // Play time is counted in seconds and shown in minutes.
    const int unit = TypeOf(row) == MissionType::PlayTime ? 60 : 1;
    // Integer division drops the remainder: a play-time target of 300 seconds shows as 5, and
    // progress of 299 seconds as 4.
    const int target = TargetOf(row) / unit;
    const int progress = MissionModule::Instance().GetMissionProgress(row.missionId, CategoryOf(row)) / unit;

    std::string text = row.desc2;
    if (const GameVersionInfo* game = GameOf(row)) text = ReplaceAll(text, "{subGameScheme}", game->name);
    Label(node.Find("Middle/DescGroup/DescText"))
        .SetText(ReplaceAll(text, "{param}", std::to_string(target)));
    Label(node.Find("Middle/RewardGroup/CoinIcon/CoinText")).SetText(fmt::format("+{}", row.reward));
    Label(node.Find("Middle/RewardGroup/SpinIcon/SpinText")).SetText(fmt::format("+{}", row.spinCoin));

    const Label progressText = node.Find("ProgressText");
    // A completed mission shows its full target, such as (5/5), whatever progress is counted on
    // this side.
    progressText.SetText(fmt::format("({}/{})", status == kCompleted ? target : progress, target));
    progressText.SetActive(status != kRewarded);
    view_.goButton.SetActive(status == kOpen);
    view_.claimButton.SetActive(status == kCompleted);
    view_.greyButton.SetActive(status == kRewarded);
}

void UIMissionCell::OnClickGo() const {
    // The game takes precedence: a row with a scheme opens that game whatever its type is. Without
    // a scheme, the types that have no branch below do nothing.
    if (!row_.subGameScheme.empty()) {
        const GameVersionInfo* game = GameOf(row_);
        if (!game) return;
        UIManager::Instance().BackPageTo("GameEntryPageContext");
        GameLauncher::Instance().PreLaunchH5Game(*game, "mission", false, false);
    } else if (TypeOf(row_) == MissionType::WatchVideo) {
        WatchVideo();
    } else if (TypeOf(row_) == MissionType::SignIn) {
        // The tab group may not exist at the moment, and the tap then has no effect.
        if (UITaskGroup* tab = UITaskGroup::Instance()) tab->JumpTo("sign");
    }
}

void UIMissionCell::OnClickClaim() const { MissionModule::Instance().OnClaimReward(row_); }

}  // namespace brisko
