// One card of the feed: a game's cover, icon and name, and its preview video while it is the chosen card.
#pragma once

#include <string>
#include <vector>

#include "gamecentre/feed/feed_views.h"
#include "gamecentre/feed/game_cell.h"
#include "platform/base/files.h"
#include "platform/net/http_client.h"

namespace brisko {

class UIWaterfallCell : public GameCell {
public:
    enum class State { None, WaitingForPlay, Playing, Paused };
    static constexpr int MAX_DOWNLOAD_RETRY_COUNT = 2;

    // Whatever was still being loaded for the card's former game is dropped.
    void Init(const GameVersionInfo& game, PlayAction play);

    // Fetches and starts the preview, or resumes it.
    void PlayVideo();
    void PauseVideo();
    void StopVideo();
    // The player could not decode the preview, so its file is dropped.
    void OnVideoFailed();
    State GetState() const { return state_; }

private:
    struct Picture {
        std::string url;
        Image target;
        bool isCover = false;
    };

    void OnCreate() override;
    void OnDestroy() override { CancelLoads(); }

    void CancelLoads();
    void Download(const std::string& url, HttpClient::Callback onDone);
    void ShowLoading(bool show);

    void LoadPicture(const Picture& picture);
    void DownloadPicture(const Picture& picture);
    void FinishPicture(const Picture& picture, const Texture& texture);

    void LoadVideo();
    void OnDownloadOver(bool success, const fs::path& file);

    UIWaterfallCellView view_;
    State state_ = State::None;
    int retryCnt_ = 0;
    int loadingRefCnt_ = 0;
    bool isFetchingVideo_ = false;
    // Loads are callbacks, not routines, so that they go on while another tab is shown.
    Lifetime loads_;
    std::vector<HttpCall> downloads_;
};

}  // namespace brisko
