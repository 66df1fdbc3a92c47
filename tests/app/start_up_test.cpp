// The start-up chain, from the first frame to the end of the login, as the user sees it.
#include "analytics/events/bi_manager.h"
#include "framework/events/notify_manager.h"
#include "framework/ui/dialogs/privacy_policy.h"
#include "platform/engine/time.h"
#include "platform/net/reachability.h"
#include "session/account/account_manager.h"
#include "session/storage/storage_brisko.h"
#include "session/storage/storage_manager.h"
#include "tests/support/app_test.h"

namespace brisko {
namespace {

class StartUp : public AppTest {
protected:
    [[nodiscard]] bool RunUntilTheHub() {
        return RunUntil([] { return TopPageName() == "GameCenterPageContext"; }, 0.01);
    }

    StartUp() { NotifyManager::Instance().Register(status_); }

    // The step that the chain last announced. The loading page shows only its spinner for it.
    std::string Status() const { return status_.text; }

    // A step may wait its full five seconds.
    [[nodiscard]] bool RunUntilStatus(std::string_view text) {
        return RunUntil([&] { return Status() == text; }, 0.01);
    }

    // Game time, in steps that let each request hear its answer before it could time out.
    void PassTime(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Advance(1, 0.5);
            ASSERT_TRUE(RunUntil([] { return APIManager::Instance().PendingCount() == 0; }));
        }
    }

    // The product's events that the server has received, by name.
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> names;
        const Json::json_pointer type("/Payload/gameEvent/gameEventType");
        for (const Json& event : server.Events()) {
            if (event.contains(type)) names.push_back(event[type].get<std::string>());
        }
        return names;
    }

    static std::string DialogTitle() { return InDialog() ? TextOf(InDialog("Dialog/Title/Text")) : ""; }

private:
    struct StatusListener : INotifiable {
        std::string text;
        bool HandleNotify(const Notify& notify) override {
            if (notify.type == NotifyTypes::SetLoadAssetText)
                text = std::any_cast<LoadAssetText>(notify.body).text;
            return false;
        }
    } status_;
};

TEST_F(StartUp, ANewPlayerAgreesAndSeesEachStepUntilLoggedInWithACloudSave) {
    server.Inject({.route = "CLogin", .kind = Fault::Hold});
    StartApp();
    EXPECT_EQ(TopPageName(), "GameEntryPageContext");
    EXPECT_EQ(Status(), "Connecting to server...");
    ASSERT_TRUE(InDialog("Dialog/Content/AgreenButton"));
    EXPECT_EQ(server.Count(), 0u);

    Agree();
    EXPECT_EQ(Status(), "Patching...");
    // Everything that it waits for has answered, so the login need not wait out the five seconds.
    const double agreed = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return Status() == "Logging in..."; }));
    EXPECT_LT(Time::Now() - agreed, 5);
    EXPECT_FALSE(InDialog());
    Screenshot("start_up_logging_in");

    ASSERT_TRUE(RunUntilServerHas("CLogin"));
    server.Release();
    ASSERT_TRUE(RunUntilStatus("Login successful"));
    // The minute is measured from a later frame.
    const double loggedIn = Time::Now();
    EXPECT_TRUE(AccountManager::Instance().HasLogin());
    ASSERT_TRUE(RunUntilTheHub());
    EXPECT_TRUE(server.GetPlayer().save.has_value());

    // The first minute after the login is reported once, and only once it has passed. Events reach the
    // server in batches, so those still queued count too.
    const auto minuteMarks = [&] {
        std::vector<std::string> names = GameEvents();
        for (const auto& event : BIManager::Instance().Queue().Waiting()) {
            const auto payload = ParseJson(event->payload());
            if (payload && payload->contains("gameEvent"))
                names.push_back((*payload)["gameEvent"]["gameEventType"]);
        }
        return std::ranges::count(names, "GAME_EVENT_PAGE_60S");
    };
    PassTime(59);
    Step(1, loggedIn + 59.99 - Time::Now());
    ASSERT_TRUE(RunUntil([] { return APIManager::Instance().PendingCount() == 0; }, 0));
    EXPECT_EQ(minuteMarks(), 0);
    PassTime(60);
    // The consent and login events of a first start are checked with their headers elsewhere.
    EXPECT_THAT(GameEvents(),
                testing::IsSupersetOf({"GAME_EVENT_FTE_PRIVACY_POP", "GAME_EVENT_FTE_ENTER_LOGIN_SCREEN"}));
    EXPECT_EQ(minuteMarks(), 1);
}

TEST_F(StartUp, WithoutANetworkOnlyTheErrorDialogShowsAndRetriesAsOftenAsPressed) {
    PrivacyPolicyModule::Instance().SetPrivacyAgreed(true);
    Reachability::Override(NetworkReachability::NotReachable);
    StartApp();
    for (int retry = 0; retry < 2; ++retry) {
        ASSERT_EQ(DialogTitle(), "Error");
        EXPECT_THAT(TextOf(InDialog("Dialog/Content/DescText")), testing::HasSubstr("Failed to connect"));
        EXPECT_FALSE(InDialog("Dialog/CloseBtn").IsActiveInHierarchy());
        if (retry == 0) Screenshot("start_up_offline");
        Click(InDialog("Dialog/Content/SingleButton/Btn"));
        Settle();
    }
    EXPECT_EQ(Status(), "Connecting to server...");
    EXPECT_EQ(server.Count(), 0u);

    Reachability::Override(std::nullopt);
    Click(InDialog("Dialog/Content/SingleButton/Btn"));
    ASSERT_TRUE(RunUntilStatus("Login successful"));
    EXPECT_EQ(DialogTitle(), "");
    EXPECT_EQ(server.Count("CLogin"), 1u);
}

// A server that can't be reached over a working network is no reason to stop: games on the device play.
TEST_F(StartUp, AServerThatIsDownEndsTheLoginAsFailedWithoutADialog) {
    PrivacyPolicyModule::Instance().SetPrivacyAgreed(true);
    server.Stop();
    StartApp();
    ASSERT_TRUE(RunUntilStatus("Login failed")) << Status();
    ASSERT_TRUE(RunUntilTheHub());
    EXPECT_EQ(DialogTitle(), "");
    EXPECT_FALSE(AccountManager::Instance().HasLogin());
    EXPECT_EQ(StorageManager::Instance().GetStorage<StorageBrisko>().EnterAppCount(), 1);
}

}  // namespace
}  // namespace brisko
