#include "gamecentre/hub/game_center_page_context.h"

#include <array>

#include "analytics/events/report.h"
#include "framework/core/debug_util.h"
#include "framework/images/atlas_manager.h"
#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/utils.h"
#include "gamecentre/about/about_us_page_context.h"
#include "gamecentre/about/rate_us_context.h"
#include "gamecentre/avatars/choose_avatar_page_context.h"
#include "gamecentre/badges/red_point_controller.h"
#include "gamecentre/catalogue/game_center_module.h"
#include "gamecentre/common/size_text.h"
#include "gamecentre/feed/ui_waterfall_group.h"
#include "gamecentre/missions/mission_module.h"
#include "gamecentre/mygames/storage_management_page_context.h"
#include "gamecentre/signin/sign_in_module.h"
#include "gamecentre/support/contact_us_context.h"
#include "gamecentre/tables/avatar_config.h"
#include "gamecentre/tasks/ui_task_group.h"
#include "gamecentre/vip/vip_page_context.h"
#include "gamecentre/wallet/wallet_module.h"
#include "gamecentre/wallet/wallet_page_context.h"
#include "gamehost/catalogue/game_paths.h"
#include "gamehost/catalogue/version_manager.h"
#include "gamehost/launch/zip_wrapper.h"
#include "platform/base/text.h"
#include "proto/user_complain.pb.h"
#include "session/api/api_manager.h"
#include "session/storage/storage_common.h"
#include "session/storage/storage_manager.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

struct TabPaths {
    std::string_view button, page;
};
constexpr std::array kTabs{TabPaths{"Root/BottomGroup/GamesButton", "Root/WaterfallGroup"},
                           TabPaths{"Root/BottomGroup/TaskButton", "Root/TaskGroup"},
                           TabPaths{"Root/BottomGroup/MineButton", "Root/MineGroup"}};

constexpr std::string_view kPlayerInformation = "Root/MineGroup/PlayerGroup/PlayerInformationGroup";
constexpr std::string_view kAvatar = "Root/MineGroup/PlayerGroup/AvatarGroup/AvatarIcon";
constexpr std::string_view kEntries = "Root/MineGroup/Scroll View/Viewport/Content";
constexpr std::string_view kReminder = "AboutGameSetType/ContactUsButton/Reminder";
constexpr uint64_t kFirstPlayerNumber = 10000;

template <class Page>
void OpenPage() {
    UIManager::Instance().ShowPage(std::make_shared<Page>());
}

template <class Dialog>
void OpenDialog() {
    UIManager::Instance().ShowDialog(std::make_shared<Dialog>(), UIType::Dialog);
}

}  // namespace

bool GameCenterPageContext::SetupView() {
    view.Find(kEntries).Find(kReminder).SetActive(false);
    FollowJumpPath();
    RefreshRedPoint();
    UpdateTotalCacheSize();
    RefreshAvatar();
    RefreshCoins();

    const uint64_t playerId = StorageManager::Instance().GetStorage<StorageCommon>().PlayerId();
    const Node information = view.Find(kPlayerInformation);
    Label(information.Find("PlayerText")).SetText("User." + Utils::PlayerIdToString(playerId));
    Label(information.Find("PlayerIDGroup/PlayerIDText"))
        .SetText(std::to_string(playerId + kFirstPlayerNumber));
    Report(Event::GAME_EVENT_BRISKO_HOMEPAGE);
    return BasePageContext::SetupView();
}

void GameCenterPageContext::FollowJumpPath() {
    if (jumpPath_.empty()) return OnGameCenter();
    const std::vector<std::string> segments = Split(jumpPath_, '.');
    if (segments.front() != "task") return;
    SelectTab(kTaskTab);
    if (segments.size() > 1) ShowTask(segments[1]);
}

void GameCenterPageContext::BindViewCallbacks() {
    BindViewCallback(TabButton(kGamesTab), [this] { OnGameCenter(); });
    BindViewCallback(TabButton(kTaskTab), [this] { OnTask(); });
    BindViewCallback(TabButton(kMineTab), [this] {
        Report(Event::GAME_EVENT_ENTER_ME);
        OnShowMine();
    });
    RedPointController::Bind(TabButton(kTaskTab).Find("RedPoint"), RedPointConst::MissionGroup);
    BindMineEntries();
}

void GameCenterPageContext::BindMineEntries() {
    const Node entries = view.Find(kEntries);
    const auto bind = [&](std::string_view path, TnBI::GameEventType event, Action open) {
        BindViewCallback(entries.Find(path), [event, open = std::move(open)] {
            open();
            Report(event);
        });
    };
    bind("AboutShopSetType/BuyButton", Event::GAME_EVENT_ME_ENTER_SHOP, OpenPage<WalletPageContext>);
    bind("AboutShopSetType/BuyButtonClub", Event::GAME_EVENT_ME_ENTER_VIPCLUB, VipPageContext::Open);
    bind("AboutGameSetType/ContactUsButton", Event::GAME_EVENT_ME_ENTER_CONTACTUS, [entries] {
        OpenDialog<ContactUsContext>();
        entries.Find(kReminder).SetActive(false);
    });
    bind("AboutGameSetType/RateUsButton", Event::GAME_EVENT_ME_ENTER_RATEUS, OpenDialog<RateUSContext>);
    bind("AboutGameSetType/ResourceManagerButton", Event::GAME_EVENT_ME_ENTER_STORAGEMANAGEMENT,
         OpenPage<StorageManagementPageContext>);
    bind("AboutGameSetType/CleanCacheButton", Event::GAME_EVENT_ME_ENTER_CLEARCACHE,
         [this] { OnClearCache(); });
    bind("AboutGameSetType/AboutUsButton", Event::GAME_EVENT_ME_ENTER_ABOUTUS, OpenPage<AboutUsPageContext>);
    BindViewCallback(view.Find(kAvatar).Parent(), [] {
        Report(Event::GAME_EVENT_ME_ENTER_AVATAR);
        ChooseAvatarPageContext::Open();
    });
}

Node GameCenterPageContext::TabPage(int index) const { return view.Find(kTabs.at(index).page); }

Node GameCenterPageContext::TabButton(int index) const { return view.Find(kTabs.at(index).button); }

void GameCenterPageContext::SelectTab(int index) {
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        TabPage(tab).SetActive(tab == index);
        TabButton(tab).Find("StateGroup/EnableState").SetActive(tab == index);
        TabButton(tab).Find("StateGroup/DisableState").SetActive(tab != index);
    }
}

void GameCenterPageContext::OnGameCenter() {
    TabPage(kGamesTab).GetOrAddComponent<UIWaterfallGroup>().Show(
        View(), [hub = std::weak_ptr(SharedAs<GameCenterPageContext>())] {
            if (const auto open = hub.lock()) open->OnTask();
        });
    SelectTab(kGamesTab);
}

void GameCenterPageContext::ShowTask(const std::string& jumpTo) {
    MissionModule& missions = MissionModule::Instance();
    SignInModule& signIn = SignInModule::Instance();
    if (missions.HasData() && signIn.HasData()) {
        TabPage(kTaskTab).GetOrAddComponent<UITaskGroup>().Show(*this, jumpTo);
        return SelectTab(kTaskTab);
    }
    UIManager::Instance().ShowFloatingTips("Waiting for data...");
    if (!missions.HasData()) missions.RequestDatas();
    if (!signIn.HasData()) signIn.RequestDatas();
}

void GameCenterPageContext::OnShowMine() {
    UpdateTotalCacheSize();
    if (WalletModule& wallet = WalletModule::Instance(); !wallet.Synched()) wallet.RequestSynchBag();
    SelectTab(kMineTab);
}

// Games may have been deleted on the page that was open.
void GameCenterPageContext::OnLandedFromBackPage() {
    BasePageContext::OnLandedFromBackPage();
    UpdateTotalCacheSize();
    if (TabPage(kGamesTab).IsActiveSelf()) OnGameCenter();
}

void GameCenterPageContext::OnClearCache() {
    const auto dialog = std::make_shared<GeneralDialogContext>();
    dialog->title = "Clear Cache?";
    dialog->desc = "Will clear cache from your phone.";
    dialog->buttonType = GeneralDialogContext::ButtonType::DoubleButton;
    dialog->notDestroyAfterTouchBG = true;
    dialog->hideCloseBtn = true;
    dialog->buttonCallback = Guard([this](bool confirmed) {
        if (!confirmed) return;
        // Whatever is left may be incomplete, so the lists forget it all the same.
        if (const std::error_code error = ZipWrapper::DeleteFolder(GamePaths::Root()))
            DebugUtil::LogError("Can't clear the cache: {}", error.message());
        VersionManager::Instance().ResetLocalGameVersion();
        UpdateTotalCacheSize();
    });
    UIManager::Instance().ShowDialog(dialog);
}

void GameCenterPageContext::RefreshRedPoint() {
    APIManager::Instance().Send<pb::SCheckUserComplainMessage>(
        pb::CCheckUserComplainMessage(), Guard([this](const pb::SCheckUserComplainMessage& reply) {
            if (reply.result() && HasView()) view.Find(kEntries).Find(kReminder).SetActive(true);
        }));
}

void GameCenterPageContext::UpdateTotalCacheSize() {
    Label(view.Find(kEntries).Find("AboutGameSetType/CleanCacheButton/OccupyText"))
        .SetText(MegabytesText(GameCenterModule::Instance().GetTotalCacheSize()));
}

void GameCenterPageContext::RefreshAvatar() {
    const auto& avatars = Config::Avatar::AvatarConfigManager::Instance().AvatarDictionary;
    if (const auto row = avatars.find(ChooseAvatarPageContext::GetAvatarId()); row != avatars.end())
        Image(view.Find(kAvatar)).SetSprite(AtlasManager::GetSprite("AvatarIconAtlas", row->second.icon));
}

void GameCenterPageContext::RefreshCoins() {
    Label(view.Find(kPlayerInformation).Find("WalletGroup/BG/DiamondCountText"))
        .SetText(std::to_string(WalletModule::Instance().DiamondInWallet()));
}

bool GameCenterPageContext::OnNotify(const Notify& notify) {
    if (notify.type == NotifyTypes::BagUpdated) RefreshCoins();
    if (notify.type == NotifyTypes::VipStatusRefreshed || notify.type == NotifyTypes::AvatarChanged)
        RefreshAvatar();
    return false;
}

}  // namespace brisko
