// The hub on its Task tab, with the feature modules started as after login.
#pragma once

#include "gamecentre/missions/mission_module.h"
#include "gamecentre/signin/sign_in_module.h"
#include "gamecentre/signin/ui_sign_in_date_item.h"
#include "gamecentre/tasks/ui_task_group.h"
#include "gamecentre/vip/vip_module.h"
#include "gamecentre/wheel/spin_module.h"
#include "gamecentre/wheel/ui_wheel.h"
#include "gamecentre/wheel/ui_wheel_dialog_context.h"
#include "tests/support/hub_test.h"

namespace brisko {

// Base for tests of the Task tab. StartModules comes first, then OpenTaskTab, and only then the
// lookups, which start from the tab's live view. The lookups search afresh at each call, so they
// also work after the tab has changed its cells.
class TaskTabTest : public HubTest {
protected:
    static constexpr int64_t kDayMs = 86'400'000;

    void StartModules() {
        // The game centre is started before the modules, and the closing RunUntilIdle lets their
        // first requests be answered before a page is opened.
        StartGameCentre();
        SignInModule::Instance().Init();
        MissionModule::Instance().Init();
        VipModule::Instance().Init();
        SpinModule::Instance().Init();
        RunUntilIdle();
    }

    void OpenTaskTab() {
        OpenHub();
        Settle();
        ASSERT_EQ(Ui().TopPage()->config.contextName, "GameCenterPageContext");
        ASSERT_TRUE(InPage("Root/BottomGroup/TaskButton").IsActiveInHierarchy());
        ClickTab("Task");
        Settle();
        // The checks in here end only this helper when they fail. A test that goes on regardless
        // would then use a tab that doesn't exist.
        ASSERT_TRUE(UITaskGroup::Instance());
    }

    // Dereferences the instance, so it may be called only once the tab has been created.
    static UITaskGroup& Tab() { return *UITaskGroup::Instance(); }
    static Node InTab(std::string_view path) { return Tab().View().transform.Find(path); }
    static Node InContent(std::string_view path) { return Tab().View().content.Find(path); }

    // The calendar's cell of that day.
    static Node DayCell(Date date) {
        for (const Node& cell : InContent("SignGroup/UISignInBig/__DateGrid").Children()) {
            const auto* item = cell.GetComponent<UISignInDateItem>();
            // Empty cells are passed over before their date is read. When no cell has the date,
            // for example one in another month, the result is an empty node.
            if (item && !item->IsEmpty() && item->DateTime() == date) return cell;
        }
        return {};
    }

    // The mission row whose text holds `text`.
    static Node MissionCell(std::string_view text) {
        for (const Node& cell : InContent("TaskGroup/UIMission/__Content").Children()) {
            // The match is by part of the text and respects case, and the first hit wins, so the
            // word must be found in one row only.
            if (TextOf(cell.Find("Middle/DescGroup/DescText")).find(text) != std::string::npos) return cell;
        }
        return {};
    }

    static std::shared_ptr<UIWheelDialogContext> WheelDialog() {
        for (const auto& dialog : Ui().TopPage()->dialogContextList) {
            // Dialogs of other types fail the cast, and a wheel dialog already destroyed is
            // skipped even if it is still in the list.
            if (auto wheel = std::dynamic_pointer_cast<UIWheelDialogContext>(dialog);
                wheel && !wheel->IsDestroyed())
                return wheel;
        }
        return nullptr;
    }

    // Until the dialog's wheel rests and what it won has landed.
    void SpinToRest() {
        const auto dialog = WheelDialog();
        ASSERT_TRUE(dialog && dialog->Wheel());
        // At most 60 rounds of 0.5 seconds, so a wheel that doesn't stop fails the check below
        // after 30 seconds of game time instead of hanging the test. RunUntilIdle in the loop lets
        // the server's answer in while the wheel turns.
        for (int i = 0; i < 60 && dialog->Wheel()->CurState() != UIWheel::RollState::None; ++i) {
            Advance(0.5, 1.0 / 30);
            RunUntilIdle();
        }
        ASSERT_EQ(dialog->Wheel()->CurState(), UIWheel::RollState::None);
        // The wheel rests before the winnings have landed, hence the extra 1.5 seconds.
        Advance(1.5, 1.0 / 30);
    }

    void ExpectWalletIsTheServers(const std::string& step) {
        // One copy of the player serves both comparisons. Call this after the requests have been
        // answered, or the wallet may rightly lag behind the server.
        const Player player = server.GetPlayer();
        EXPECT_EQ(WalletModule::Instance().DiamondInWallet(), player.coins) << step;
        EXPECT_EQ(WalletModule::Instance().SpinCoinInWallet(), player.spinCoins) << step;
    }
};

}  // namespace brisko
