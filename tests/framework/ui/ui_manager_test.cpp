/*
 * Drives the UI manager through stacks of pages and dialogs and checks what is shown, destroyed or
 * reused. Probe wraps a page or dialog context and writes its hook calls into diary, so a test can
 * compare whole histories. Open registers a view under a name and then shows a context for it. A
 * context and its view live apart: the view may be cached, lent to another context or destroyed
 * while the context waits on the stack. Checks for destroyed views come after a Step, which lets
 * the destruction happen.
 */
#include "framework/data/game_data.h"
#include "framework/events/notify_manager.h"
#include "platform/ui/sprite.h"
#include "tests/support/ui_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ViewCacheType;

// A screen that keeps a diary of its hooks, and lets the test decide what its button and notifications do.
template <class Base>
struct Probe : Base {
    std::vector<std::string> diary;
    Action onClick;
    Action onNotify;

    explicit Probe(std::string name, ViewCacheType cache = LRUCached) { this->config = {name, name, cache}; }

    using Base::findViewSavedInScene;

    // emplace_back returns the entry just written, which is not empty, so this yields false;
    // OnPacket negates the same test and yields true.
    bool SetupView() override { return diary.emplace_back("setup").empty(); }
    void BindViewCallbacks() override {
        this->BindViewCallback(this->view.Find("Button"), [] { ADD_FAILURE() << "a replaced listener ran"; });
        // This binding has to replace the one above, or each click would fail the test.
        this->BindViewCallback(this->view.Find("Button"), [this] {
            // The entry written after the callback needs a living context, even when the callback
            // has just made it leave the stack.
            if (onClick) onClick();
            diary.push_back("click");
        });
    }
    void OnSetActive(bool enabled) override { diary.push_back(enabled ? "shown" : "hidden"); }
    bool OnPacket(NetPacket* packet) override {
        return !diary.emplace_back(packet ? "packet" : "no packet").empty();
    }
    bool OnNotify(const Notify& notify) override {
        if (notify.type != NotifyTypes::LandLobby) return false;
        if (onNotify) onNotify();
        return !diary.emplace_back(notify.BodyOr<std::string>()).empty();
    }
};

using Page = Probe<BasePageContext>;
using Dialog = Probe<BaseDialogContext>;

class UiManagerTest : public UiTest {
protected:
    template <class Context>
    std::shared_ptr<Context> Open(const std::string& name, ViewCacheType cache = LRUCached) {
        AddView(name, R"(PageView { PillButton { objectName: "Button"; anchors.centerIn: parent } })");
        const auto context = std::make_shared<Context>(name, cache);
        if constexpr (std::is_base_of_v<BasePageContext, Context>) {
            Ui().ShowPage(context);
        } else {
            Ui().ShowDialog(context);
        }
        return context;
    }

    static std::string Top() { return Ui().TopPage()->config.contextName; }
};

TEST_F(UiManagerTest, PagesStackAndTakeTheirDialogsAlong) {
    // Opened before Home, so it belongs to the main page and comes back only with that page.
    const auto early = Open<Dialog>("Early");
    const auto home = Open<Page>("Home");
    const auto question = Open<Dialog>("Question");
    const auto wallet = Open<Page>("Wallet");
    // Dialog views hang under Dialogs and not under their page, so hiding the page's view alone
    // would leave them visible.
    EXPECT_EQ(question->View().Parent(), canvas.Find("Dialogs"));
    for (const Node& hidden : {early->View(), home->View(), question->View()})
        EXPECT_FALSE(hidden.IsActiveSelf());

    Ui().BackPage();
    Click(question->View().Find("Button"));
    EXPECT_THAT(question->diary, ElementsAre("setup", "hidden", "shown", "click"));
    EXPECT_FALSE(early->IsActive());

    Ui().BackPage();
    // The call above removes Home and destroys its dialog. This one meets the main page and
    // changes nothing.
    Ui().BackPage();
    EXPECT_TRUE(question->IsDestroyed());
    EXPECT_TRUE(early->View().IsActiveInHierarchy());
}

TEST_F(UiManagerTest, GoesBackByNameAndNeverLeavesTheMainPage) {
    EXPECT_FALSE(Ui().BackPageTo("MainPageContext"));
    for (const char* name : {"A", "B", "C"}) Open<Page>(name);
    EXPECT_FALSE(Ui().BackPageTo("Z"));
    // C is already on top, which counts as found and removes nothing.
    EXPECT_TRUE(Ui().BackPageTo("C"));
    EXPECT_EQ(Top(), "C");
    EXPECT_TRUE(Ui().BackPageTo("A"));
    EXPECT_EQ(Top(), "A");
    EXPECT_TRUE(InPage().IsActiveInHierarchy());

    struct Listener : INotifiable {
        std::vector<bool> backButton;
        bool HandleNotify(const Notify& notify) override {
            if (notify.type == NotifyTypes::SetBackButtonActive) backButton.push_back(notify.BodyOr<bool>());
            return false;
        }
    } listener;
    NotifyManager::Instance().Register(listener);
    Ui().BackToMainMenuPage();
    Open<Page>("A");
    Ui().BackPage();
    Ui().BackPage();
    EXPECT_EQ(Top(), "MainPageContext");
    // Returning to the main page sends false, opening A true and going back false. The last
    // BackPage sends nothing, as no page leaves.
    EXPECT_THAT(listener.backButton, ElementsAre(false, true, false));
}

TEST_F(UiManagerTest, AHiddenPageGetsItsNotificationsWhenItComesBack) {
    const auto page = Open<Page>("Home");
    page->SetActive(false);
    // A hidden page queues the notification without claiming it, so the call returns false. The
    // three arrive in order when the page returns, before its shown hook. The second carries a
    // string instead of a packet, so OnPacket gets null.
    EXPECT_FALSE(FireNotify(NotifyTypes::LandLobby, "one"));
    FireNotify(NotifyTypes::NetwrokPacket, "not a packet");
    FireNotify(NotifyTypes::LandLobby, "two");
    page->SetActive(true);
    EXPECT_THAT(page->diary, ElementsAre("setup", "hidden", "one", "no packet", "two", "shown"));

    page->onNotify = [] { throw std::runtime_error("oops"); };
    EXPECT_FALSE(FireNotify(NotifyTypes::LandLobby, "three"));
    EXPECT_TRUE(Logged("Exception: oops"));
}

TEST_F(UiManagerTest, ContextsMayDestroyThemselvesInTheirHandlers) {
    Open<Page>("Home");
    const auto leave = [] { Ui().BackPage(); };
    const std::function<void(Page&)> ways[] = {
        [&](Page& page) { Click(page.View().Find("Button")); },
        [&](Page&) { FireNotify(NotifyTypes::LandLobby, "go"); },
        [&](Page&) {
            // Two notifications wait while Cover hides the page. The first one delivered makes the
            // page leave, and the second has to be dropped, or it would go back once more and take
            // Home away too.
            Open<Page>("Cover");
            for (int i = 0; i < 2; ++i) FireNotify(NotifyTypes::LandLobby, "go");
            Ui().BackPage();
        },
    };
    for (const auto& way : ways) {
        // Only a weak pointer is kept, so the test itself does not keep the page alive. The
        // reference below must not be used once the chosen way has run.
        const std::weak_ptr<Page> weak = Open<Page>("Doomed", DontCache);
        Page& page = *weak.lock();
        page.onClick = page.onNotify = leave;
        way(page);
        Step();
        EXPECT_EQ(Top(), "Home");
        EXPECT_TRUE(weak.expired());
    }
}

TEST_F(UiManagerTest, ASecondDestroyLeavesTheViewToItsNextUser) {
    const auto first = Open<Dialog>("Shared");
    first->Destroy();
    const auto second = Open<Dialog>("Shared");
    ASSERT_EQ(second->View(), first->View());
    EXPECT_EQ(second->View().GetComponent<ContextIdentifier>()->context.lock(), first);

    Ui().LockUI(true, 10);
    // The view now serves second, so neither call may hide or release it, and the input lock stays
    // as well.
    first->Destroy();
    first->SetActive(false);
    EXPECT_TRUE(second->View().IsActiveInHierarchy());
    EXPECT_TRUE(canvas.Find("BlockPanel").IsActiveSelf());

    // Started again, it borrows anew; the cached view is taken, so it gets a copy that is not kept.
    Ui().ShowDialog(first);
    const Node copy = first->View();
    EXPECT_NE(copy, second->View());
    first->Destroy();
    Step();
    EXPECT_FALSE(copy);
    Click(second->View().Find("Button"));
    EXPECT_THAT(second->diary, ElementsAre("setup", "click"));
}

TEST_F(UiManagerTest, APageWhoseViewWasEvictedStartsAgainWithItsDialogs) {
    struct Fleeting : Dialog {
        using Dialog::Dialog;
        bool NeedRecoverWhenPageStartUp() override { return false; }
    };
    // These nine pages, Evicted and one more above it are enough to push the view of Evicted out
    // of the cache, while its context stays on the stack.
    for (int i = 0; i < 9; ++i) Open<Page>("Below" + std::to_string(i));
    const auto page = Open<Page>("Evicted");
    const auto fleeting = Open<Fleeting>("Fleeting");
    const auto newbie = Open<Probe<NewbieDialogContext>>("Newbie");
    EXPECT_EQ(page->TryToGetNewbieDialogContext(), newbie);
    const auto lasting = Open<Dialog>("Lasting");
    EXPECT_TRUE(page->CheckHasDialogExceptNewbie(false));
    EXPECT_FALSE(page->CheckHasDialogExceptNewbie(true));
    Open<Page>("Above");
    Step();
    ASSERT_FALSE(page->View());

    Ui().BackPage();
    EXPECT_EQ(page->View().Parent(), canvas.Find("Pages"));
    // The dialogs of a restarted page fare differently: one that needs no recovery is destroyed,
    // the newbie dialog is not started again, and lasting is set up a second time.
    EXPECT_TRUE(fleeting->IsDestroyed());
    EXPECT_THAT(newbie->diary, ElementsAre("setup", "hidden"));
    Click(lasting->View().Find("Button"));
    EXPECT_THAT(lasting->diary, ElementsAre("setup", "hidden", "setup", "click"));
}

TEST_F(UiManagerTest, TheCachePolicyDecidesWhatBecomesOfAReleasedView) {
    const auto release = [&](const std::string& name, ViewCacheType cache) {
        const auto dialog = Open<Dialog>(name, cache);
        dialog->Destroy();
        Step();
        return dialog->View();
    };
    const Node always = release("Always", AlwaysCached);
    EXPECT_FALSE(release("Never", DontCache));
    std::vector<Node> recent;
    for (int i = 0; i < 11; ++i) recent.push_back(release("Recent" + std::to_string(i), LRUCached));
    // Ten recently used views are kept. The eleventh costs one of them its place, and the handle
    // of that one now equals the null Node.
    EXPECT_EQ(std::ranges::count(recent, Node()), 1);
    EXPECT_EQ(release("Always", AlwaysCached), always);

    const auto open = Open<Dialog>("Recent0");
    // The reset destroys the cached views, even Always, but spares the borrowed one. That one is
    // not kept either once it is released, so the holder ends up empty.
    Ui().ResetViewCache();
    Step();
    EXPECT_THAT(canvas.Find("Dialogs").Children(), ElementsAre(open->View()));
    open->Destroy();
    Step();
    EXPECT_THAT(canvas.Find("Dialogs").Children(), IsEmpty());
}

TEST_F(UiManagerTest, AContextCanTakeACopyThatIsAlreadyInTheScene) {
    AddView("UI/Saved", R"(Item { visible: false; Pressable { objectName: "Button" } })");
    const Node saved = Views::Instantiate("UI/Saved", canvas.Find("Dialogs"));
    const auto dialog = std::make_shared<Dialog>("UI/Saved");
    // Makes the dialog take the hidden instance and show it, instead of creating another.
    dialog->findViewSavedInScene = true;
    Ui().ShowDialog(dialog);
    EXPECT_EQ(dialog->View(), saved);
    EXPECT_TRUE(saved.IsActiveSelf());
}

TEST_F(UiManagerTest, EveryTenthDestroyedPageUnloadsResources) {
    const auto writePicture = [&](int side) {
        AddResource("idle.svg",
                    fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}"/>)", side));
    };
    writePicture(1);
    Texture::Load("idle");
    // The loaded texture still has side 1. The new file is read only after an unload, so the width
    // tells when that happened.
    writePicture(2);
    for (int destroyed = 1; destroyed <= 10; ++destroyed) {
        // One destruction counts per round. If the dialog, the always cached page or the second
        // Destroy counted too, the width would change before round 10.
        Open<Dialog>("Dialog")->Destroy();
        Open<Page>("Kept", AlwaysCached)->BackPage();
        const auto page = Open<Page>("Page");
        page->BackPage();
        page->Destroy();
        Step();
        EXPECT_EQ(Texture::Load("idle").Width(), destroyed < 10 ? 1 : 2) << destroyed;
    }
}

TEST_F(UiManagerTest, ShowingsAreCountedUnderAMainCanvasOnly) {
    // Shown before SetMainCanvas, so only the second showing is counted.
    Open<Page>("Page");
    Ui().SetMainCanvas(canvas.AddComponent<MainCanvas>());
    Open<Page>("Page");
    EXPECT_EQ(GameData::Instance().GeneralLocalData().ContextShowCount(typeid(Page)), 1);
}

TEST(SimpleLruTest, FillsInOrderThenMovesWhatIsTouchedToTheFront) {
    SimpleLRU<char> lru(3);
    // Zero means that nothing was pushed out. Three elements fill the places in order as ABC, and
    // touching B again gives BAC.
    for (const char element : {'A', 'B', 'C', 'B'}) EXPECT_EQ(lru.Touch(element), 0);
    EXPECT_EQ(std::string(lru.begin(), lru.end()), "BAC");
    // D pushes out C, the last, and leaves DBA. Marking index 1 and rebuilding drops B, and E then
    // takes the free place at the end.
    EXPECT_EQ(lru.Touch('D'), 'C');
    lru.MarkClear(1);
    lru.Rebuild();
    lru.Touch('E');
    EXPECT_EQ(std::string(lru.begin(), lru.end()), "DAE");
}

}  // namespace
}  // namespace brisko
