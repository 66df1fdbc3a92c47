// One clip being played, with its fade.
#pragma once

#include <memory>
#include <optional>

#include "platform/media/audio_source.h"

namespace brisko {

class Audio {
public:
    enum class AudioType { Music = 0, Sound = 1 };

    // Starts playing. An empty `node` means the manager's.
    Audio(AudioType type, AudioClip clip, bool loop, bool persist, float volume, float fadeInSeconds,
          float fadeOutSeconds, Node node);

    int AudioID() const { return id_; }
    const AudioClip& Clip() const { return clip_; }
    // Null once the source, or its node, has been destroyed.
    AudioSource* Source() const;
    float Volume() const { return volume_; }
    bool IsPaused() const { return paused_; }
    bool IsStopping() const { return stopping_; }
    // From its first Update on.
    bool IsActivated() const { return activated_; }

    void Play() { Play(initTargetVolume_); }
    void Play(float volume);
    // Fades out; the source stops when it is silent.
    void Stop();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }

    void SetPitch(float pitch);
    // A rise takes the fade-out time, anything else the fade-in time.
    void SetVolume(float volume);
    void SetVolume(float volume, float fadeSeconds) { SetVolume(volume, fadeSeconds, volume_); }
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    void Set3DMinDistance(float min);
    void Set3DMaxDistance(float max);
    void Set3DDistances(float min, float max);

    void Update();

    bool loop;
    bool persist;  // music that outlasts its scene
    float fadeInSeconds;
    float fadeOutSeconds;
    bool playing = false;

private:
    void CreateAudiosource();
    void StartFade(float from, float to);
    void AdvanceFade();

    int id_;
    AudioType type_;
    AudioClip clip_;
    Node node_;
    std::weak_ptr<Component> source_;

    float volume_ = 0;
    float targetVolume_ = 0;
    float initTargetVolume_;
    float fadeStartVolume_ = 0;
    float fadeElapsed_ = 0;
    // The length of a fade that SetVolume began.
    std::optional<float> tempFadeSeconds_;
    bool paused_ = false;
    bool stopping_ = false;
    bool activated_ = false;
};

}  // namespace brisko
