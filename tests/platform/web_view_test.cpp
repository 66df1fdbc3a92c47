/*
 * Drives a web view against two local HTTP servers and file URLs, to pin down which pages may call
 * the app, which loads count as finished or failed, and how scripts answer. A test writes pages
 * into temp/site, starts a load and lets the engine run until a signal arrives. The signals fill
 * calls, finished and errors, which the assertions then read. A refused call shows only by its
 * absence, so tests first wait for a later event and then check what calls holds.
 */
#include "platform/web/web_view.h"

#include <cstdlib>

#include "platform/net/http_listener.h"
#include "platform/text/url.h"
#include "platform/ui/robot.h"
#include "platform/ui/screen.h"
#include "platform/ui/transform.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two sites, which are two origins, serve the same folder. Pages call through the scheme "game".
class WebViewTest : public virtual EngineTest {
protected:
    WebViewTest() { Open(); }

    void Open() {
        view = &Node::Create("View").AddComponent<WebView>(temp / "site");
        view->AddUrlScheme("game");
        view->messageReceived.Add([this](const std::string& url, bool) { calls.push_back(url); });
        view->pageFinished.Add([this](int status, const std::string&) { finished.push_back(status); });
        view->pageError.Add([this](int code, const std::string&) { errors.push_back(code); });
    }

    // The script sits inside the body, so document.body exists when it runs.
    void Page(const std::string& path, const std::string& script) {
        temp.Write("site/" + path, "<body><script>" + script + "</script>");
    }

    static std::string At(const HttpListener& site, const std::string& path) {
        return fmt::format("http://127.0.0.1:{}/{}", site.Port(), path);
    }

    [[nodiscard]] bool Heard(const std::string& url) {
        return RunUntil([&] { return std::ranges::count(calls, url) > 0; });
    }

    // Takes the count before start runs, so that only a new report, a finished page or an error,
    // ends the wait.
    [[nodiscard]] bool LoadEnds(const Action& start) {
        const size_t before = finished.size() + errors.size();
        start();
        return RunUntil([&] { return finished.size() + errors.size() > before; });
    }

    [[nodiscard]] bool Load(const std::string& url, WebView::Trust trust = WebView::Trust::Folder) {
        return LoadEnds([&] { view->Load(url, trust); });
    }

    // Turns the callback into a return value. If no answer comes the test fails, and the default
    // result lets it go on.
    WebView::ScriptResult Evaluate(const std::string& script) {
        std::optional<WebView::ScriptResult> result;
        view->Evaluate(script, [&](const auto& given) { result = given; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(WebView::ScriptResult{});
    }

    HttpReply Serve(const HttpIncoming& request) const {
        HttpReply reply;
        if (request.path == "/redirect") {
            reply.status = 302;
            reply.headers.Set("Location", request.query);
        } else if (request.path == "/never") {
            reply.interruption = {.resumeWhen = [] { return false; }};
        } else if (request.path == "/cut") {
            reply.interruption.emplace();
        } else {
            // The leading slash has to go: joining an absolute path would replace temp/site
            // instead of extending it. The file is read for each request, so pages may be written
            // after the listeners start.
            const auto page = ReadFile(temp / "site" / request.path.substr(1));
            reply.status = page ? 200 : 404;
            reply.headers.Set("Content-Type", "text/html");
            reply.body = page.value_or("Not here");
        }
        return reply;
    }

    // Port 0 lets the system choose a free port. Two listeners at once get two ports, and the port
    // is part of an origin.
    HttpListener site{0, [this](const HttpIncoming& request) { return Serve(request); }};
    HttpListener otherSite{0, [this](const HttpIncoming& request) { return Serve(request); }};
    WebView* view = nullptr;
    std::vector<std::string> calls;
    std::vector<int> finished, errors;
};

TEST_F(WebViewTest, CallsArriveWholeAndInOrderAndLeaveThePageAlone) {
    Page("a/index.html", R"(
        location.href = 'game://whileLoading?a=%20b';
        onload = () => {
            location.href = 'other://unregistered';
            for (let i = 0; i < 1000; i++) location.href = 'game://n?' + i;
            location.href = 'game://big?' + 'x'.repeat(3e6);
            location.href = 'game://end';
        })");
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    ASSERT_TRUE(Heard("game://end"));

    ASSERT_EQ(calls.size(), 1003U);
    EXPECT_EQ(calls[0], "game://whileLoading?a=%20b");
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(calls[i + 1], fmt::format("game://n?{}", i));
    EXPECT_EQ(calls[1001].size(), 3'000'011U);
    EXPECT_EQ(Evaluate("location.pathname").data, "/a/index.html");
    EXPECT_THAT(finished, ElementsAre(200));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebViewTest, OnlyFramesOfThePagesOwnOriginCanCall) {
    Page("a/own.html", "location.href = 'game://own-frame'");
    // Tries several ways to pose as the page: a console message that spells an address and a call,
    // a child frame, the top window and the frame's own address. The pauses keep one navigation
    // from cancelling the one before, and the message at the end says that all were tried.
    Page("a/foreign.html", R"(
        const frame = src => document.body.append(Object.assign(document.createElement('iframe'), { src }));
        const pause = () => new Promise(resolve => setTimeout(resolve, 100));
        onload = async () => {
            console.debug(' ' + document.referrer + 'a/index.html game://forged');
            frame('game://foreign-child');
            await pause();
            try { top.location = 'game://foreign-top'; } catch {}
            await pause();
            location.href = 'game://foreign-self';
            await pause();
            top.postMessage('tried', '*');
        })");
    // Both foreign frames report before own.html is added, so once its call is heard the forbidden
    // ones have had their chance. The second frame comes from the page's own server but, without
    // allow-same-origin, has an opaque origin. Doubled braces are fmt's escape for single ones.
    Page("a/index.html", fmt::format(R"(
        const frame = (src, sandbox) => {{
            const element = Object.assign(document.createElement('iframe'), {{ src }});
            if (sandbox) element.sandbox = sandbox;
            document.body.append(element);
        }};
        let tried = 0;
        onmessage = () => ++tried == 2 && frame('own.html');
        frame('{}', 'allow-scripts allow-same-origin allow-top-navigation');
        frame('foreign.html', 'allow-scripts allow-top-navigation');)",
                                     At(otherSite, "a/foreign.html")));
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    ASSERT_TRUE(Heard("game://own-frame"));
    Evaluate("frame('game://hidden-frame?a=B')");
    ASSERT_TRUE(Heard("game://hidden-frame?a=B"));

    EXPECT_EQ(calls.size(), 2U) << testing::PrintToString(calls);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebViewTest, ADocumentOutsideTheFolderNeitherCallsNorIsCalled) {
    Page("a/index.html", "");
    Page("a/level/2.html", "history.pushState(0, '', '/'); location.href = 'game://level'");
    // These rewrite their address to that of a page inside the folder before they call, and ab
    // begins like the folder a. What counts is where a document was loaded from: level/2.html
    // moves its address out of the folder and is still heard.
    for (const char* path : {"ab/index.html", "a/stranger.html"})
        Page(path, "history.pushState(0, '', '/a/index.html'); location.href = 'game://stranger'");

    for (const std::string& away : {At(site, "ab/index.html"), At(otherSite, "a/stranger.html")}) {
        ASSERT_TRUE(Load(At(site, "a/index.html")));
        ASSERT_TRUE(LoadEnds([&] { view->Evaluate("location.href = " + JsonText(away)); }));
        EXPECT_NE(Evaluate("1").resultCode, "0") << away;
    }
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    view->Evaluate("location.href = 'level/2.html'");
    ASSERT_TRUE(Heard("game://level"));
    EXPECT_THAT(calls, ElementsAre("game://level"));
}

TEST_F(WebViewTest, ARemotePageIsTrustedAtTheOriginWhereItLoaded) {
    Page("a/index.html", "location.href = 'game://' + location.port");
    Page("b/index.html", "location.href = 'game://elsewhere'");
    // Asks the first site but lands on the second, so the trust belongs to the second. Its
    // b/index.html may call although it lies in another folder; the first site's own page may not,
    // and its port is missing from calls.
    ASSERT_TRUE(Load(At(site, "redirect?" + At(otherSite, "a/index.html")), WebView::Trust::Origin));
    ASSERT_TRUE(LoadEnds([&] { view->Evaluate("location.href = '/b/index.html'"); }));
    ASSERT_TRUE(LoadEnds([&] { view->Evaluate("location.href = " + JsonText(At(site, "a/index.html"))); }));
    EXPECT_THAT(calls, ElementsAre(fmt::format("game://{}", otherSite.Port()), "game://elsewhere"));
}

TEST_F(WebViewTest, AFilePageCallsAndReadsOnlyInsideItsFolder) {
    temp.Write("secret.txt", "secret");
    temp.Write("site/a b/own.txt", "own");
    // The link lies inside the folder but leads out of it, so a check of the path's text alone
    // would let it through.
    fs::create_symlink(temp / "secret.txt", temp / "site/a b/link.txt");
    Page("a b/index.html", R"(
        const read = path => {
            const request = new XMLHttpRequest();
            request.open('GET', path, false);
            try { request.send(); return request.responseText; } catch { return 'refused'; }
        };
        onload = () => {
            location.href = 'game://first';
            location.href = 'game://second';
            location.href = 'game://read?' + ['own.txt', '../../secret.txt', 'link.txt'].map(read);
        })");
    view->Load(ToFileUrl(temp / "site/a b/index.html") + "?time=1", WebView::Trust::Folder);
    ASSERT_TRUE(Heard("game://read?own,refused,refused"));
    EXPECT_EQ(calls.size(), 3U);
    EXPECT_EQ(Evaluate("1 + 1").data, "2");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WebViewTest, OnlyALoadThatFailsIsAPageError) {
    Page("a/index.html", "");
    // This load stays pending and is replaced by the next one, without leaving a finished page or
    // an error. A 404 that brings a page does count as finished.
    view->Load(At(site, "never"), WebView::Trust::Folder);
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    ASSERT_TRUE(Load(At(site, "a/missing.html")));
    EXPECT_THAT(finished, ElementsAre(200, 404));
    EXPECT_THAT(errors, IsEmpty());

    ASSERT_TRUE(Load(At(site, "cut")));
    ASSERT_TRUE(Load(ToFileUrl(temp / "site/missing.html")));
    EXPECT_EQ(errors.size(), 2U);

    // The end of the page's process is told apart.
    int ended = 0;
    view->pageProcessEnded.Add([&] { ++ended; });
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    // A killed page process raises its own signal and adds no error, and a later Evaluate still
    // gets an answer, with a failing code.
    for (const pid_t page : PageProcessesBelow(::getpid())) ::kill(page, SIGKILL);
    ASSERT_TRUE(RunUntil([&] { return ended > 0; }));
    EXPECT_EQ(errors.size(), 2U);
    EXPECT_NE(Evaluate("1").resultCode, WebView::ScriptResult::kSuccess);
}

TEST_F(WebViewTest, AScriptThatThrowsReportsWhy) {
    Page("a/index.html", "");
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    const auto result = Evaluate("missing()");
    EXPECT_NE(result.resultCode, "0");
    EXPECT_THAT(result.data, testing::HasSubstr("missing is not defined"));
}

TEST_F(WebViewTest, LocalStorageOutlivesTheApp) {
    Page("a/index.html", "localStorage.visits = Number(localStorage.visits ?? 0) + 1");
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    // The listeners belong to the fixture and outlive the restart, so the port and thus the origin
    // stay the same; local storage is kept by origin. The count reaches 2 only if the first
    // visit's 1 came back.
    Restart();
    Open();
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    EXPECT_EQ(Evaluate("localStorage.visits").data, "2");
    EXPECT_TRUE(fs::exists(dataFolder / "WebView/Storage/Local Storage"));
}

TEST_F(WebViewTest, DrawsUnscaledWhereItsReferenceIsAndHasWebGlAndAudio) {
    Screen::Open({360, 640});
    Page("a/index.html", "document.body.style.background = '#00f'");
    view->Follow(engine->Root());
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    const Robot robot;
    const Vec2 centre = Transform(engine->Root()).WorldRect().Center();
    EXPECT_TRUE(RunUntil([&] { return robot.ColorAt(centre).r == 0 && robot.ColorAt(centre).b == 1; }));
    EXPECT_EQ(Evaluate("[innerWidth, innerHeight]").data, "360,640");
    // The clock of an audio context stands still while it is suspended, so a time above 0 shows
    // that it runs without a user's gesture.
    Evaluate("window.audio = new AudioContext()");
    EXPECT_TRUE(RunUntil([&] { return Evaluate("audio.currentTime > 0").data == "true"; }));

    // The off-screen platform has no OpenGL at all.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool hasOpenGl = !platform || std::string_view(platform) != "offscreen";
    EXPECT_TRUE(Evaluate("!!document.createElement('canvas').getContext('webgl')").data == "true" ||
                !hasOpenGl);
}

TEST_F(WebViewTest, TheBackButtonReturnsFromAStrangersPage) {
    Page("a/index.html", "location.href = 'game://home'");
    Page("b/index.html", "");
    ASSERT_TRUE(Load(At(site, "a/index.html")));
    ASSERT_TRUE(LoadEnds([&] { view->Evaluate("location.href = '/b/index.html'"); }));
    // The first load has already made this call, so without the clear the wait would succeed at
    // once.
    calls.clear();
    Screen::BackPressed()();
    EXPECT_TRUE(Heard("game://home"));
}

TEST(WebViewSchemes, TheWebsOwnAreNoGameSchemes) {
    // The name filer must pass although it begins with file, so a test of the prefix would be
    // wrong. Below, 2go fails because a scheme begins with a letter, and a trailing line break may
    // not slip by.
    for (const char* scheme : {"home", "My-Game.2", "filer"})
        EXPECT_TRUE(WebView::IsCustomScheme(scheme)) << scheme;
    for (const char* scheme :
         {"", "http", "HTTPS", "file", "javascript", "data", "about", "2go", "a/b", "a\n"})
        EXPECT_FALSE(WebView::IsCustomScheme(scheme)) << scheme;
}

}  // namespace
}  // namespace brisko
