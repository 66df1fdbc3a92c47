// Plays one video file at a time, in a loop and without sound, on an image.
#pragma once

#include <memory>

#include "platform/base/files.h"
#include "platform/base/signal.h"
#include "platform/engine/component.h"
#include "platform/ui/image.h"

namespace brisko {

// The media framework is slow to start, so nothing touches it until a file has been opened and the window
// has drawn what it had to show by then.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Starts playing in place of any other video. `surface` is empty until the first frame.
    void Open(const fs::path& file, const Image& surface);
    void Pause();
    void Resume();
    // Stops, lets go of the file and empties the surface.
    void Close();

    bool IsPlaying() const { return state_ == State::Playing; }
    bool HasStartedFramework() const { return decoder_ != nullptr; }
    // 0 while it is not known.
    double DurationMs() const;

    Signal<> firstFrameReady;
    // The file can't be decoded, and has been closed.
    Signal<> failed;

private:
    enum class State { Closed, Playing, Paused };
    struct Decoder;

    void OnDestroy() override { Close(); }
    void StartAfterDrawings(int drawings);
    void Load();
    void ShowFrame();

    std::unique_ptr<Decoder> decoder_;
    State state_ = State::Closed;
    fs::path file_;
    Image surface_;
    bool hasFrame_ = false;
    // Of the open file: what was put off on its behalf ends with it.
    Lifetime opening_;
};

}  // namespace brisko
