// Hosts one game at a time in the web view, from loading its page to recording the time played.
// Found through Hybird::H5().
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gamehost/web/h5_game_manager.h"

namespace brisko {

// The body of LoadIndexPageError.
struct PageFailure {
    // The page failed to load, so its files may be what is broken. A page that had loaded, or whose
    // process ended, says nothing about them.
    bool beforeLoad = true;
};

class H5Manager : public H5GameManager {
public:
    // Opens `game` in a new web view. `loaded` gets true once its page has loaded.
    void Launch(GameVersionInfo game, std::function<void(bool)> loaded = {});
    // The same in the web view that Hide has kept.
    void ReusableLaunch(GameVersionInfo game);

    // Each ends the visit. Close shows the hub, Hide keeps the web view for the next game, and Reload
    // launches the same game again.
    void Close() override;
    void Hide();
    void Reload() override;

    // The current game's.
    void SetScreenOrientation() override;

protected:
    void RegisterCallback() override;

private:
    void RealLaunch(GameVersionInfo game);
    void LoadIndexPageOnStart();
    void ResetWebviewSizeOnStart();
    void OnPageFinished();
    void OnPageErrorReceived(int code, const std::string& message);
    void OnPageProcessEnded();
    void OnWebviewAnyError(PageFailure failure);
    void RefreshDataOnClose();
    void DestroyWebView();

    std::function<void(bool)> loaded_;
    // Whether this launch's page has finished loading.
    bool pageLoaded_ = false;
    // In milliseconds since 1970; 0 while no visit is open.
    int64_t enterTimeStamp_ = 0;
};

}  // namespace brisko
