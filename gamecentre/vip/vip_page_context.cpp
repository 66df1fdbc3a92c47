/*
 * Shows the membership and lets a member claim the daily grant, reading the status from VipModule
 * instead of keeping a copy. Refresh redraws the page when it is bound, when VipStatusRefreshed
 * fires and after a successful claim. Update rewrites just the time line, once a second; SetupView
 * hooks it and Destroy unhooks it.
 */
#include "gamecentre/vip/vip_page_context.h"

#include <fmt/format.h>

#include "framework/ui/ui_manager.h"
#include "framework/util/utils.h"
#include "gamecentre/badges/red_point_controller.h"
#include "gamecentre/common/server_date.h"
#include "gamecentre/tables/vip_reward_config.h"
#include "gamecentre/vip/remaining_time.h"
#include "gamecentre/vip/vip_module.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

constexpr Color kMemberColor{0, 0, 0, 1};
constexpr Color kNonMemberColor{0.4509804f, 0.4627451f, 0.4745098f, 1};

// The three patterns take the coins as {0} and the spin coins as {1}; the parts in angle brackets
// are rich text for the label.
constexpr char kGrantPrivilege[] =
    "{0} <sprite name=TMP_BriskoCoin> and\n{1} <sprite name=TMP_SpinCoin> /day";
constexpr char kGrantTomorrow[] =
    "Receive <color=#E9C17C>{0}</color> <sprite name=TMP_BriskoCoin> and "
    "<color=#E9C17C>{1}</color> <sprite name=TMP_SpinCoin> tomorrow";
constexpr char kGrantEveryDay[] =
    "VIP can receive <color=#E9C17C>{0}</color> <sprite name=TMP_BriskoCoin> and "
    "<color=#E9C17C>{1}</color> <sprite name=TMP_SpinCoin> every day";

std::string WithDailyAmounts(std::string_view pattern) {
    const auto& table = Config::VipReward::VipRewardConfigManager::Instance();
    // The pattern is a parameter, so fmt cannot check it while compiling; a malformed placeholder
    // would throw here.
    return fmt::format(fmt::runtime(pattern), table.BriskoCoinReward().quantity,
                       table.SpinCoinReward().quantity);
}

}  // namespace

void VipPageContext::Open() {
    if (VipModule::Instance().GetVipStatus())
        return UIManager::Instance().ShowPage(std::make_shared<VipPageContext>());
    UIManager::Instance().ShowFloatingTips("Waiting for vip data...");
    // No callback is passed, so the page does not open by itself when the status arrives: the
    // player has to tap again.
    VipModule::Instance().RequestDatas();
}

VipPageContext::VipPageContext()
    : BasePageContext({"VipPageContext", "UI/Menus/Pages/UIVip/UIVip", ViewCacheType::AlwaysCached}) {}

bool VipPageContext::SetupView() {
    playerNameText_ = view.Find("UIVipTitle/VipNode/PlayerNameText");
    untilTimeText_ = view.Find("UIVipTitle/VipNode/UntilTimeText");
    descText_ = view.Find("UIVipMessage/DescText");
    nodes_.FindChildren(view);
    nodes_.privileges[1].text.SetText(WithDailyAmounts(kGrantPrivilege));
    UpdateEventScheduler::Instance().HookSecondUpdate(*this);
    return false;
}

void VipPageContext::BindViewCallbacks() {
    BindViewCallback(nodes_.closeButton, [this] { BackPage(); });
    BindViewCallback(nodes_.receiveButton, [this] { OnClickClaim(); });
    RedPointController::Bind(nodes_.receiveButton.Find("RedPoint"), RedPointConst::VipClaim);
    Refresh();
}

bool VipPageContext::OnNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::VipStatusRefreshed) Refresh();
    return false;
}

void VipPageContext::Refresh() {
    const VipModule& vip = VipModule::Instance();
    view.Find("UIVipTitle/VipNode/VipBg").SetActive(vip.IsVip());
    view.Find("UIVipTitle/VipNode/NotVipBg").SetActive(!vip.IsVip());

    const uint64_t playerId = StorageManager::Instance().GetStorage<StorageCommon>().PlayerId();
    playerNameText_.SetText("User." + Utils::PlayerIdToString(playerId));
    // Writes the time line at once, without waiting for the next one-second update.
    Update();
    for (const Label& label : {playerNameText_, untilTimeText_})
        label.SetColor(vip.IsVip() ? kMemberColor : kNonMemberColor);

    nodes_.receiveButton.SetActive(vip.CanClaim());
    // Tomorrow is promised to a member who has claimed today and whose last day is not today. With
    // a last date of 20240510, a claim on the 9th gives the tomorrow text and one on the 10th the
    // general text. IsVip has to come first, as it also rules out a null status.
    const bool nextIsTomorrow = vip.IsVip() && !vip.CanClaim() &&
                                vip.GetVipStatus()->vip_last_date() != DateTime2ProtoDate(ServerToday());
    descText_.SetText(WithDailyAmounts(nextIsTomorrow ? kGrantTomorrow : kGrantEveryDay));
}

void VipPageContext::Update() {
    const VipModule& vip = VipModule::Instance();
    untilTimeText_.SetText(vip.IsVip()
                               ? "Remaining valid time: " +
                                     RemainingTimeText(vip.GetVipStatus()->vip_last_date(), ServerNow())
                               : "You are not a member");
}

void VipPageContext::OnClickClaim() {
    // A second request would be refused, with an error notice over the reward.
    if (std::exchange(claiming_, true)) return;
    VipModule::Instance().ClaimDailyBriskocoin(Guard([this](bool claimed) {
        // Cleared after a failure too, so that the player can try again. The page may have been
        // destroyed while the claim was under way, hence the check before its nodes are touched.
        claiming_ = false;
        if (claimed && !IsDestroyed()) Refresh();
    }));
}

void VipPageContext::Destroy() {
    // A repeated call ends here, so the base class and the scheduler are told just once.
    if (IsDestroyed()) return;
    BasePageContext::Destroy();
    UpdateEventScheduler::Instance().UnhookUpdate(*this);
}

}  // namespace brisko
