/*
 * Fills a feed card and runs its loads and its preview. A picture is sought in the resources,
 * among the cached sprites, on disk and at last over HTTP, while a preview comes from disk or
 * HTTP. Decoding and writing happen on the pool, and results return through callbacks guarded by
 * loads_. The media player is shared by the cards, so state_ records whether this one has it open.
 * Init may be called again for another game and therefore first stops the video and cancels the
 * loads.
 */
#include "gamecentre/feed/ui_waterfall_cell.h"

#include "analytics/events/tn_bi.h"
#include "framework/core/debug_util.h"
#include "framework/images/picture_cache.h"
#include "gamecentre/feed/waterfall_helper.h"
#include "gamehost/catalogue/game_helper.h"
#include "platform/engine/thread_pool.h"

namespace brisko {
namespace {

using Event = pb::BiEventBrisko;

fs::path CacheFileOf(const std::string& url, bool isCover) {
    return PictureCache::FileOf(url, isCover ? PictureCache::kCover : PictureCache::kIcon);
}

// Without the removal the next load would find the same broken file instead of downloading it
// anew.
void Drop(const fs::path& file) {
    DebugUtil::LogError("load {} error: it does not decode", file.string());
    std::error_code ignored;
    fs::remove(file, ignored);
}

// A file system error counts as absence and does not throw.
bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

}  // namespace

void UIWaterfallCell::OnCreate() {
    view_.FindChildren(GetNode());
    PlayOnClick(view_.bg);
    PlayOnClick(view_.playButton);
}

void UIWaterfallCell::Init(const GameVersionInfo& game, PlayAction play) {
    StopVideo();
    CancelLoads();
    retryCnt_ = 0;
    gameVersionInfo_ = game;
    playGameAction_ = std::move(play);
    view_.name.SetPlainText(game.name);
    view_.persionNumText.SetPlainText(game.players);

    // Emptied first, so that the former game's cover does not stay up while the new one loads or
    // when there is none.
    view_.bigIcon.SetSprite({});
    if (const auto* row = WaterfallHelper::FindRow(game.scheme)) {
        const std::string url = WaterfallHelper::GetFrontPageUrl(row->frontPageKey);
        if (!GameHelper::DisplayFrontPageFromResources(view_.bigIcon, url))
            LoadPicture({url, view_.bigIcon, true});
    }
    view_.smallIcon.SetSprite({});
    if (!game.icon.empty() && !GameHelper::DisplayIconFromResources(view_.smallIcon, game.icon))
        LoadPicture({game.icon, view_.smallIcon});
}

void UIWaterfallCell::CancelLoads() {
    // Callbacks go first, so that aborting a transfer cannot bring a late result into the card.
    // The flag and the count are then reset by hand, since the callbacks that would have done it
    // no longer run.
    loads_.CancelCallbacks();
    for (const HttpCall& download : std::exchange(downloads_, {})) download.Abort();
    isFetchingVideo_ = false;
    loadingRefCnt_ = 0;
    view_.loadingIcon.SetActive(false);
}

// A failure is logged here, but onDone still runs and has to deal with it. The handle is kept so
// that CancelLoads can abort the transfer.
void UIWaterfallCell::Download(const std::string& url, HttpClient::Callback onDone) {
    downloads_.push_back(HttpClient::Instance().Send(
        {.url = url}, loads_.Guard([url, onDone = std::move(onDone)](const HttpResponse& response) {
            if (!response.IsSuccess()) {
                DebugUtil::LogError(
                    "{} download error: {}", url,
                    response.error.empty() ? std::to_string(response.status) : response.error);
            }
            onDone(response);
        })));
}

void UIWaterfallCell::ShowLoading(bool show) {
    // A cover and a video may load together: the count is then 2, and the icon goes only when both
    // have ended.
    loadingRefCnt_ = std::max(loadingRefCnt_ + (show ? 1 : -1), 0);
    view_.loadingIcon.SetActive(loadingRefCnt_ > 0);
}

// Files are read, decoded and written on the pool, so that scrolling stays smooth.
void UIWaterfallCell::LoadPicture(const Picture& picture) {
    const auto& sprites = WaterfallHelper::CachedSprites();
    if (const auto known = sprites.find(picture.url); known != sprites.end())
        return picture.target.SetSprite(known->second);

    if (picture.isCover) ShowLoading(true);
    const fs::path file = CacheFileOf(picture.url, picture.isCover);
    if (!Exists(file)) return DownloadPicture(picture);
    Engine::Current().Pool().Run(
        [file] {
            const Texture texture = Texture::FromFile(file);
            if (!texture) Drop(file);
            return texture;
        },
        loads_.Guard([this, picture](const Texture& texture) {
            // A file that did not decode has been dropped by the worker and is downloaded instead.
            // A cover's share of the loading count is carried over, and FinishPicture gives it
            // back.
            texture ? FinishPicture(picture, texture) : DownloadPicture(picture);
        }));
}

void UIWaterfallCell::DownloadPicture(const Picture& picture) {
    Download(picture.url, [this, picture](const HttpResponse& response) {
        Engine::Current().Pool().Run(
            [file = CacheFileOf(picture.url, picture.isCover),
             bytes = response.IsSuccess() ? response.body : ""] {
                const Texture texture = Texture::Decode(bytes);
                // Written only after decoding, so a damaged download does not end up in the cache.
                if (texture) PictureCache::Write(file, bytes);
                return texture;
            },
            loads_.Guard([this, picture](const Texture& texture) {
                FinishPicture(picture, texture);
                TnBI::Instance().SendBriskoGameEvent(texture ? Event::GAME_EVENT_COVER_DOWNLOAD_SUCCESS
                                                             : Event::GAME_EVENT_COVER_DOWNLOAD_FAIL,
                                                     false, Game().scheme);
            }));
    });
}

void UIWaterfallCell::FinishPicture(const Picture& picture, const Texture& texture) {
    if (texture)
        picture.target.SetSprite(WaterfallHelper::CachedSprites()[picture.url] = {.texture = texture});
    // Needed on failure too, or the loading icon would stay on.
    if (picture.isCover) ShowLoading(false);
}

// Called on every frame in which the card is the chosen one; while it waits or plays, the call
// changes nothing.
void UIWaterfallCell::PlayVideo() {
    if (state_ == State::None) {
        state_ = State::WaitingForPlay;
        LoadVideo();
    } else if (state_ == State::Paused) {
        state_ = State::Playing;
        WaterfallHelper::MediaPlayer().Resume();
    }
}

void UIWaterfallCell::PauseVideo() {
    // A preview still being fetched is not held back: it stays in WaitingForPlay and starts once
    // its file is there.
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    WaterfallHelper::MediaPlayer().Pause();
}

void UIWaterfallCell::StopVideo() {
    // Closing the player without having opened it could cut off the preview of another card.
    if (state_ == State::Playing || state_ == State::Paused) WaterfallHelper::MediaPlayer().Close();
    state_ = State::None;
    view_.video.SetActive(false);
}

void UIWaterfallCell::OnVideoFailed() {
    // The file has to go before the retry, because LoadVideo would otherwise find it and open it
    // again.
    if (const auto preview = WaterfallHelper::FindPreview(Game().scheme)) Drop(preview->file);
    StopVideo();
    // StopVideo has set None, in which OnDownloadOver would ignore the failure and not try again.
    state_ = State::WaitingForPlay;
    OnDownloadOver(false, {});
}

void UIWaterfallCell::LoadVideo() {
    const auto preview = WaterfallHelper::FindPreview(Game().scheme);
    // With a limit of 2, counts of 0, 1 and 2 let an attempt through and 3 does not, so a preview
    // gets three. The fetching flag prevents a second transfer when the card is left and chosen
    // again meanwhile; the first one then starts the video.
    if (!preview || isFetchingVideo_ || retryCnt_ > MAX_DOWNLOAD_RETRY_COUNT) return;
    if (Exists(preview->file)) return OnDownloadOver(true, preview->file);

    isFetchingVideo_ = true;
    ShowLoading(true);
    Download(preview->url, [this, file = preview->file](const HttpResponse& response) {
        Engine::Current().Pool().Run(
            [file, bytes = response.IsSuccess() ? response.body : ""] {
                return !bytes.empty() && PictureCache::Write(file, bytes);
            },
            loads_.Guard([this, file](bool success) {
                isFetchingVideo_ = false;
                ShowLoading(false);
                TnBI::Instance().SendBriskoGameEvent(success ? Event::GAME_EVENT_VIDEO_DOWNLOAD_SUCCESS
                                                             : Event::GAME_EVENT_VIDEO_DOWNLOAD_FAIL,
                                                     false, Game().scheme);
                OnDownloadOver(success, file);
            }));
    });
}

void UIWaterfallCell::OnDownloadOver(bool success, const fs::path& file) {
    // The card was left during the download; the file stays on disk for the next time.
    if (state_ != State::WaitingForPlay) return;
    if (!success) {
        ++retryCnt_;
        return LoadVideo();
    }
    state_ = State::Playing;
    view_.video.SetActive(true);
    WaterfallHelper::MediaPlayer().Open(file, view_.video);
}

}  // namespace brisko
