// Plays one clip from a node of the scene.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/files.h"
#include "platform/engine/component.h"

namespace brisko {

// A sound file. The default one is missing, and plays as nothing.
struct AudioClip {
    fs::path file;

    // The packaged clip at a resource path without extension: "Sounds/click".
    static AudioClip Load(std::string_view resourcePath);

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// The media framework is slow to start, so nothing touches it before the first Play. Without a sound
// device a clip runs its length in silence; one that can't be decoded ends at once.
class AudioSource : public Component {
public:
    // The listener of a flat scene is at no distance from anything, so these do not change what is heard.
    struct Spatial {
        float blend = 0;
        float minDistance = 1;
        float maxDistance = 500;
    };

    AudioSource(AudioClip clip, bool loop);
    ~AudioSource() override;

    const AudioClip& Clip() const { return clip_; }
    bool Loops() const { return loop_; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    // From the start.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }

    Spatial spatial;

private:
    enum class State { Stopped, Playing, Paused };
    struct Player;

    void OnDestroy() override { Stop(); }

    AudioClip clip_;
    bool loop_;
    float volume_ = 1;
    float pitch_ = 1;
    State state_ = State::Stopped;
    std::unique_ptr<Player> player_;
};

}  // namespace brisko
