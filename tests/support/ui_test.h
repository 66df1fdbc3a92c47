// The fixture for screens: the window with the start scene in it, and a UIManager that shows views there.
#pragma once

#include <string_view>

#include "framework/ui/ui_manager.h"
#include "platform/ui/views.h"
#include "tests/support/window_test.h"

namespace brisko {

class UiTest : public WindowTest {
protected:
    UiTest() { LoadStartScene(); }

    // Needed again only after the engine was restarted and the window reopened.
    // The loading page's node starts hidden, so that it covers no other page.
    void LoadStartScene() {
        canvas = Views::Instantiate(Views::kStartScene);
        canvas.Find("Pages/UIGameEntry").SetActive(false);
        Ui().SetMainCanvas(canvas.AddComponent<SceneCanvas>());
    }

    static UIManager& Ui() { return UIManager::Instance(); }

    // A node of the top page, or of the newest dialog over it.
    static Node InPage(std::string_view path = {}) { return Ui().TopPage()->View().Find(path); }
    static Node InDialog(std::string_view path = {}) {
        const auto& dialogs = Ui().TopPage()->dialogContextList;
        return dialogs.empty() ? Node() : dialogs.back()->View().Find(path);
    }

    // The text of the newest floating tip; empty when there is none.
    static std::string Tip() {
        const auto tips = Ui().GetUIHolder(UIType::Tips).Children();
        return tips.empty() ? "" : TextOf(tips.back().Find("TextTips"));
    }

    Node canvas;

private:
    class SceneCanvas : public BaseCanvas {};
};

}  // namespace brisko
