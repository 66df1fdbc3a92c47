// The fixture for launches: the loading page on screen, as the start-up leaves it.
#pragma once

#include "gamehost/launch/game_entry_page_context.h"
#include "session/storage/storage_manager.h"
#include "tests/gamehost/install_test.h"
#include "tests/support/ui_test.h"

namespace brisko {

class LoadingPageTest : public InstallTest, public UiTest {
protected:
    LoadingPageTest() { ShowLoadingPage(); }

    // Ends the run in good order, and starts the next one up to its loading page.
    void RestartOnLoadingPage() {
        Restart();
        OpenWindow();
        LoadStartScene();
        ShowLoadingPage();
    }

    Node InLaunch(const std::string& path) const {
        return canvas.Find("Pages/UIGameEntry/UILaunchGame/Root/" + path);
    }
    std::string InfoText() const { return TextOf(InLaunch("InfoText")); }

    // Presses the open dialog's button and gives its text; empty when none is open.
    std::string DismissDialog() {
        if (!InDialog()) return "";
        const std::string text = TextOf(InDialog().FindDeep("DescText"));
        Click(InDialog("Dialog/Content/SingleButton/Btn"));
        return text;
    }

private:
    void ShowLoadingPage() {
        StorageManager::Instance().Init();
        const Node page = canvas.Find("Pages/UIGameEntry");
        page.SetActive(true);
        Ui().ShowPage(std::make_shared<GameEntryPageContext>(page));
    }
};

}  // namespace brisko
