// The whole app in the test's process, against the local server.
#pragma once

#include "app/start_scene.h"
#include "framework/ui/ui_manager.h"
#include "gamehost/web/h5_manager.h"
#include "gamehost/web/hybird.h"
#include "platform/web/web_view.h"
#include "session/api/api_manager.h"
#include "tests/support/server_test.h"
#include "tests/support/window_test.h"

namespace brisko {

// The constructor starts nothing, so that a test can set the server and the settings up first.
class AppTest : public WindowTest, public virtual ServerTest {
protected:
    // Up to the end of the first frame.
    void StartApp() {
        LoadStartScene();
        Step();
    }

    void RestartApp() {
        Restart();
        OpenWindow();
        StartApp();
    }

    // As a new user: past the privacy dialog.
    void Agree() { PressKey(Robot::Key::Return); }

    [[nodiscard]] bool RunUntilPage(std::string_view contextName) {
        return RunUntil(
            [&] { return TopPageName() == contextName && APIManager::Instance().PendingCount() == 0; });
    }

    // What an expression gives on the game's page, through JSON; null while the page can't answer, as while
    // it reloads.
    Json Js(const std::string& expression) {
        WebView* view = Hybird::H5() ? Hybird::H5()->GetWebView() : nullptr;
        if (!view) return {};
        const auto answer = std::make_shared<std::optional<Json>>();
        view->Evaluate("JSON.stringify(" + expression + ")",
                       [answer](const auto& result) { *answer = ParseJson(result.data).value_or(Json()); });
        const auto viewAlive = view->Watch();
        EXPECT_TRUE(RunUntil([&] { return answer->has_value() || viewAlive.expired(); })) << expression;
        return answer->value_or(Json());
    }

    [[nodiscard]] bool RunUntilJs(const std::string& condition) {
        return RunUntil([&] { return Js(condition) == true; });
    }

    static std::string TopPageName() { return UIManager::Instance().TopPage()->config.contextName; }
    static Node InPage(std::string_view path = {}) {
        return UIManager::Instance().TopPage()->View().Find(path);
    }
    static Node InDialog(std::string_view path = {}) {
        const auto& dialogs = UIManager::Instance().TopPage()->dialogContextList;
        return dialogs.empty() ? Node() : dialogs.back()->View().Find(path);
    }
};

}  // namespace brisko
