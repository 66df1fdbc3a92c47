/*
 * Shows dialogs in a running UI, answers them with clicks, touches and keys, and checks what they
 * report. Many tests build on ShowQuestion, whose callbacks append to events, so the order of the
 * entries tells whether the dialog was gone before its answer arrived. Nodes are looked up afresh
 * with InDialog, or kept as handles that turn false once the node is destroyed. The privacy tests
 * plug Outside into the ports before they ask for consent, because the answers are stored and
 * reported through them.
 */
#include "framework/events/notify_manager.h"
#include "framework/ports.h"
#include "framework/ui/dialogs/general_confirm_dialog_context.h"
#include "framework/ui/dialogs/general_dialog_context.h"
#include "framework/ui/dialogs/mini_loading_dialog_context.h"
#include "framework/ui/dialogs/privacy_policy.h"
#include "platform/engine/port.h"
#include "platform/storage/preferences.h"
#include "platform/system/desktop.h"
#include "tests/support/ui_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ButtonType = GeneralDialogContext::ButtonType;

constexpr char kOk[] = "Dialog/Content/DoubleButton/OKBtn";
constexpr char kCancel[] = "Dialog/Content/DoubleButton/CancelBtn";
constexpr Vec2 kBesideTheDialog{360, 60};

class DialogsTest : public UiTest {
protected:
    // Nothing but its page holds the dialog, so it dies in its own handlers.
    void ShowQuestion(const std::function<void(GeneralDialogContext&)>& adjust = {}) {
        const auto dialog = std::make_shared<GeneralDialogContext>();
        dialog->title = "Tips";
        dialog->desc = "Spend 20 <sprite name=TMP_BriskoCoin> to makeup?";
        dialog->buttonType = ButtonType::DoubleButton;
        dialog->SetDestroyCallBack([this] { events.push_back("going"); });
        dialog->buttonCallback = [this](bool ok) {
            // InDialog is asked at the moment of the call, so a plain "ok" proves that the dialog
            // was destroyed first.
            events.push_back(std::string(ok ? "ok" : "cancel") + (InDialog() ? " while open" : ""));
        };
        dialog->destoryCallback = [this] { events.push_back("closed"); };
        if (adjust) adjust(*dialog);
        Ui().ShowDialog(dialog);
    }

    std::vector<std::string> events;
};

TEST_F(DialogsTest, EachWayOfClosingReportsInItsOwnWay) {
    // The destroy callback runs for each way out. The buttons and Return then report through
    // buttonCallback, the close button and Escape through destoryCallback, and a press on the
    // background reports nothing more.
    const std::pair<Action, std::vector<std::string>> cases[] = {
        {[&] { Click(InDialog(kOk)); }, {"going", "ok"}},
        {[&] { Click(InDialog(kCancel), Robot::Device::Finger); }, {"going", "cancel"}},
        {[&] { Click(InDialog("Dialog/CloseBtn")); }, {"going", "closed"}},
        {[&] { ClickAt(kBesideTheDialog); }, {"going"}},
        {[&] { ClickAt(kBesideTheDialog, Robot::Device::Finger); }, {"going"}},
        {[&] { PressKey(Robot::Key::Return); }, {"going", "ok"}},
        {[&] { PressKey(Robot::Key::Escape); }, {"going", "closed"}},
    };
    for (const auto& [close, expected] : cases) {
        events.clear();
        ShowQuestion();
        const Node view = InDialog();
        close();
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(view);
    }
}

TEST_F(DialogsTest, CanBeToldToStayOpen) {
    ShowQuestion([](auto& dialog) {
        dialog.notDestroyAfterCallback = dialog.notDestroyAfterTouchBG = dialog.hideCloseBtn = true;
        dialog.cancelBtnText = "Later";
    });
    EXPECT_EQ(TextOf(InDialog(kOk).Find("Text")), "OK");
    EXPECT_EQ(TextOf(InDialog(kCancel).Find("Text")), "Later");
    EXPECT_FALSE(InDialog("Dialog/CloseBtn").IsActiveSelf());
    ClickAt(kBesideTheDialog);
    Click(InDialog(kOk));
    // With the close button hidden, Escape counts as cancel instead of closing, hence the second
    // event below.
    PressKey(Robot::Key::Escape);
    EXPECT_THAT(events, ElementsAre("ok while open", "cancel while open"));
}

TEST_F(DialogsTest, ATouchOnThePanelIsNoTouchOnTheBackground) {
    ShowQuestion([](auto& dialog) { dialog.buttonType = ButtonType::SingleButton; });
    Screenshot("single_button_dialog");
    // The panel takes this click. If it reached the background, the dialog would close and "going"
    // would be recorded.
    Click(InDialog("Dialog/Content/DescText"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(InDialog(kOk).IsActiveInHierarchy());
    Click(InDialog("Dialog/Content/SingleButton/Btn"));
    EXPECT_THAT(events, ElementsAre("going", "ok"));
}

TEST_F(DialogsTest, AfterBeingHiddenOnlyItsButtonsStillCloseIt) {
    ShowQuestion();
    Ui().TopPage()->SetActive(false);
    Ui().TopPage()->SetActive(true);
    // After the page was hidden and shown, a press on the background does nothing, so "going"
    // comes only with the button.
    ClickAt(kBesideTheDialog);
    Click(InDialog(kOk));
    EXPECT_THAT(events, ElementsAre("going", "ok"));
}

TEST_F(DialogsTest, TheSpinnerAndTheInputLockKeepClicksAndKeysFromTheDialogBelow) {
    ShowQuestion();
    const Node ok = InDialog(kOk);
    const auto tryToAnswer = [&] {
        Click(ok);
        PressKey(Robot::Key::Return);
    };
    const auto spinner = std::make_shared<MiniLoadingDialogContext>();
    // The second round shows the same context again after its Destroy, so a used spinner has to be
    // able to start anew.
    for (int wait = 0; wait < 2; ++wait) {
        Ui().ShowDialog(spinner, UIType::MostFront);
        EXPECT_EQ(spinner->View().Parent(), canvas);
        tryToAnswer();
        Screenshot("spinner");
        spinner->Destroy();
    }

    Ui().LockUI(true, 2);
    Advance(1);
    // The new lock replaces the old one: set at second 1 for 5 seconds, it ends at 6. At 5.5
    // answers are still swallowed, though the first lock would have ended at 2. If the two
    // durations were added up, the click at 6 would be blocked as well.
    Ui().LockUI(true, 5);
    Advance(4.5, 0.5);
    tryToAnswer();
    EXPECT_THAT(events, IsEmpty());
    Advance(0.5);
    Click(ok);
    EXPECT_THAT(events, ElementsAre("going", "ok"));

    Settle();
    EXPECT_FALSE(robot.IsAnimating());
}

TEST_F(DialogsTest, TipsCloseThemselvesInOrderAndLetTouchesThrough) {
    Ui().BackToMainMenuPage();
    ShowQuestion([](auto& dialog) { dialog.hideCloseBtn = true; });
    Ui().ShowFloatingTips("Sign-in success");
    Screenshot("two_button_dialog_and_tip");
    // The handle is kept to see when this very tip dies, as the second one later becomes the first
    // child.
    const Node first = Ui().GetUIHolder(UIType::Tips).Children().at(0);
    Advance(0.5);
    Ui().ShowFloatingTips("Second");
    // A tip lasts about 3 seconds from its own start. The first is there at 2.9 and gone at 3.1;
    // the second, begun at 0.5, is gone at 3.6.
    Advance(2.4);
    EXPECT_TRUE(first);
    Advance(0.2);
    EXPECT_FALSE(first);
    EXPECT_EQ(Tip(), "Second");
    Click(InDialog(kOk));
    EXPECT_THAT(events, ElementsAre("going", "ok"));
    Advance(0.5);
    EXPECT_EQ(Tip(), "");
}

TEST_F(DialogsTest, TheQuitConfirmationOpensOnceAtATime) {
    struct Listener : INotifiable {
        int shown = 0;
        bool HandleNotify(const Notify& notify) override {
            // The comparison adds 0 or 1, and the sum turns into true from the first match on.
            return shown += notify.type == NotifyTypes::OnQuitGameDialogShow;
        }
    } listener;
    NotifyManager::Instance().Register(listener);
    for (const char* button : {"BtnCancel", "BtnOK"}) {
        Ui().SceneCanvas()->ShowQuitGameDialog();
        // The second call finds the dialog open and neither stacks another nor notifies again, so
        // the two rounds give a count of 2.
        Ui().SceneCanvas()->ShowQuitGameDialog();
        EXPECT_EQ(TextOf(InDialog("Dialog/Content/DescText")), "Quit");
        Screenshot("quit_dialog");
        Click(InDialog("Dialog/Content/ActionBtns").Find(button));
        EXPECT_THAT(Ui().GetUIHolder(UIType::Dialog).Children(), IsEmpty());
    }
    EXPECT_EQ(listener.shown, 2);
    EXPECT_FALSE(engine->QuitRequested());
}

// The cloud save, the analytics and the browser, which all lie outside this layer.
struct Outside : ICommonStorage, IConsentReporter, IUrlOpener {
    // Without a value until something is stored, which is not the same as a stored refusal.
    std::optional<std::string> consent;
    std::vector<std::string> calls;

    bool IsReady() const override { return true; }
    uint64_t PlayerId() const override { return 0; }
    std::string DeviceId() const override { return {}; }
    std::string Locale() const override { return {}; }
    void SetDeviceId(const std::string&) override {}
    void SetLocale(const std::string&) override {}
    void SetOrigLocale(const std::string&) override {}
    std::optional<std::string> Extension(const std::string& key) const override {
        return key == "GDPR" ? consent : std::nullopt;
    }
    // Keeps the value whatever the key, while reading answers only for GDPR.
    void SetExtension(const std::string&, const std::string& value) override { consent = value; }
    void OnPrivacyAccepted() override { calls.push_back("accepted"); }
    bool Open(const std::string& url) override { return !calls.emplace_back(url).empty(); }
};

TEST_F(DialogsTest, OnlyAgreeingGetsPastThePrivacyDialog) {
    // Each Plug gives its port an object of its own, so the calls recorded for analytics and
    // browser stay apart.
    const auto& cloud = Port<ICommonStorage>::Plug<Outside>();
    const auto& analytics = Port<IConsentReporter>::Plug<Outside>();
    const auto& browser = Port<IUrlOpener>::Plug<Outside>();
    canvas.Find("Pages/UIGameEntry").SetActive(true);
    // The callback looks for the dialog itself, so "agreed" means that the dialog was closed
    // before the callback ran.
    Ui().ShowDialog(std::make_shared<PrivacyPolicyContext>(
        [&] { events.push_back(InDialog() ? "too early" : "agreed"); }));
    Screenshot("privacy_dialog");
    EXPECT_FALSE(robot.IsAnimating());

    ClickAt(kBesideTheDialog);
    PressKey(Robot::Key::Escape);
    Click(InDialog("Dialog/Content/BtnPrivacyPolicy"));
    EXPECT_THAT(browser.calls, ElementsAre(testing::EndsWith("/privacypolicy/")));
    // Touching the background, pressing Escape and opening the policy do not count as consent.
    EXPECT_TRUE(PrivacyPolicyModule::Instance().ShouldShowPrivacy());

    Click(InDialog("Dialog/Content/AgreenButton"));
    EXPECT_THAT(events, ElementsAre("agreed"));
    EXPECT_THAT(analytics.calls, ElementsAre("accepted"));
    EXPECT_EQ(cloud.consent, "true");
    Restart();
    EXPECT_FALSE(PrivacyPolicyModule::Instance().ShouldShowPrivacy());
}

using ConsentTest = EngineTest;

TEST_F(ConsentTest, RefusingIsNotConsentAndOnlyAnExactCloudValueIs) {
    auto& cloud = Port<ICommonStorage>::Plug<Outside>();
    auto& privacy = PrivacyPolicyModule::Instance();
    privacy.SetPrivacyAgreed(false);
    EXPECT_EQ(cloud.consent, "false");
    EXPECT_TRUE(privacy.ShouldShowPrivacy());
    // The cloud value is read again for each question and compared exactly: "True" is refused,
    // while "true" outweighs the refusal given above.
    cloud.consent = "True";
    EXPECT_TRUE(privacy.ShouldShowPrivacy());
    cloud.consent = "true";
    EXPECT_FALSE(privacy.ShouldShowPrivacy());
}

}  // namespace
}  // namespace brisko
