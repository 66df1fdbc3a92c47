/*
 * Opens a video in stages and shows its frames as sprites on the given image. The first Open waits
 * for the window to draw before it builds the decoder; later ones reuse it and load at once. Pause
 * and Resume work during the wait too, by changing the state that Load looks at. Callbacks put off
 * for one file are guarded by `opening_`, which Close cancels, so they can't act on the next file.
 */
#include "platform/media/video_player.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/qt/artwork.h"
#include "platform/qt/convert.h"
#include "platform/qt/phone_window.h"

namespace brisko {
namespace {

// The first may have been begun before the call.
constexpr int kDrawingsBeforeStart = 2;

}  // namespace

// Frames become sprites, which every renderer can draw; the software one has no video item.
struct VideoPlayer::Decoder {
    // Members die in reverse order: the listener first, which cuts the connections, then the
    // player, then the sink it writes to.
    QVideoSink sink;
    QMediaPlayer media;
    // The context of the open file's connections.
    std::unique_ptr<QObject> listener;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const fs::path& file, const Image& surface) {
    // Comes before the new values are stored, so that it is the old surface that is emptied.
    Close();
    file_ = file;
    surface_ = surface;
    state_ = State::Playing;
    StartAfterDrawings(decoder_ ? 0 : kDrawingsBeforeStart);
}

void VideoPlayer::StartAfterDrawings(int drawings) {
    PhoneWindow* window = PhoneWindow::Current();
    // A first Open counts 2, 1, 0 over two swaps and then loads. Without a window there is nothing
    // to wait for.
    if (drawings == 0 || !window) return Load();
    // The signal may come from the rendering thread, so it is queued to the window's own. It fires
    // once, and the next count makes a new connection.
    QObject::connect(window, &QQuickWindow::frameSwapped, window,
                     opening_.Guard([this, drawings] { Contain([&] { StartAfterDrawings(drawings - 1); }); }),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Asks for another drawing; a window with nothing to change might not swap again, and the file
    // would never load.
    window->update();
}

void VideoPlayer::Load() {
    if (!decoder_) {
        decoder_ = std::make_unique<Decoder>();
        decoder_->media.setVideoSink(&decoder_->sink);
        decoder_->media.setLoops(QMediaPlayer::Infinite);
    }
    auto& [sink, media, listener] = *decoder_;
    listener = std::make_unique<QObject>();
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, listener.get(),
                     [this] { Contain([this] { ShowFrame(); }); });
    QObject::connect(&media, &QMediaPlayer::errorOccurred, listener.get(), [this](auto, const QString& why) {
        Logging::Write(LogLevel::Warning, "Can't play " + file_.string() + ": " + why.toStdString());
        // Put off, because Close destroys this connection's listener and resets the player, which
        // is still sending the signal. Closing comes before `failed`, so a handler may open
        // another file.
        Engine::Current().Post(opening_.Guard([this] {
            Close();
            failed();
        }));
    });
    media.setSource(QUrl::fromLocalFile(ToQt(file_.string())));
    // If paused during the wait, the file is only loaded, and Resume starts it.
    if (IsPlaying()) media.play();
}

void VideoPlayer::ShowFrame() {
    QImage pixels = decoder_->sink.videoFrame().toImage();
    if (pixels.isNull()) return;
    surface_.SetSprite({.texture = Texture(std::make_shared<Artwork>(std::move(pixels)))});
    // The flag lets the signal out once per opened file. It is posted, so handlers run outside the
    // sink's own signal.
    if (!std::exchange(hasFrame_, true))
        Engine::Current().Post(opening_.Guard([this] { firstFrameReady(); }));
}

void VideoPlayer::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (decoder_) decoder_->media.pause();
}

void VideoPlayer::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (decoder_) decoder_->media.play();
}

void VideoPlayer::Close() {
    // The state changes first, so a repeated or nested call returns at once.
    if (std::exchange(state_, State::Closed) == State::Closed) return;
    opening_.CancelCallbacks();
    hasFrame_ = false;
    std::exchange(surface_, {}).SetSprite({});
    if (!decoder_) return;
    // With the listener gone, stopping and clearing the source report no frames or errors here.
    // The decoder itself stays for the next Open.
    decoder_->listener.reset();
    decoder_->media.stop();
    decoder_->media.setSource({});
}

double VideoPlayer::DurationMs() const {
    return decoder_ ? static_cast<double>(decoder_->media.duration()) : 0;
}

}  // namespace brisko
