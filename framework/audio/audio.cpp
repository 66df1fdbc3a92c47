/*
 * Plays one clip through a source component on a node. Volume and stop requests record a fade
 * target, and Update, which the manager runs each frame, moves the volume toward it and hands the
 * result to the source. The source is held weakly because its node may be destroyed first; Play
 * then makes a new one, while the other calls skip the source.
 */
#include "framework/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "platform/engine/time.h"

namespace brisko {
namespace {

// Music and sounds draw their ids from this one counter, so an id belongs to one kind only.
// Counting up from 0 keeps ids clear of the manager's negative values.
struct AudioCounter {
    int next = 0;
};

}  // namespace

Audio::Audio(AudioType type, AudioClip clip, bool loop, bool persist, float volume, float fadeInSeconds,
             float fadeOutSeconds, Node node)
    : loop(loop),
      persist(persist),
      fadeInSeconds(fadeInSeconds),
      fadeOutSeconds(fadeOutSeconds),
      id_(Engine::Current().Slot<AudioCounter>().next++),
      type_(type),
      clip_(std::move(clip)),
      node_(std::move(node)),
      initTargetVolume_(volume) {
    Play();
}

AudioSource* Audio::Source() const {
    const auto source = source_.lock();
    return source && !source->IsDestroyed() ? static_cast<AudioSource*>(source.get()) : nullptr;
}

void Audio::CreateAudiosource() {
    const Node& managerNode = AudioManager::Instance().GetNode();
    if (!node_) node_ = managerNode;
    auto& source = node_.AddComponent<AudioSource>(clip_, loop);
    // Silent until the first Update sets the real volume; otherwise a fade-in could open at the
    // source's default volume.
    source.SetVolume(0);
    source.spatial.blend = node_ == managerNode ? 0 : 1;
    source_ = source.weak_from_this();
}

void Audio::Play(float volume) {
    if (!Source()) CreateAudiosource();
    Source()->Play();
    playing = true;
    // Starting from the current volume avoids a jump when an entry is played again in the middle
    // of a fade.
    StartFade(volume_, volume);
}

void Audio::Stop() {
    stopping_ = true;
    StartFade(volume_, 0);
}

void Audio::Pause() {
    if (auto* source = Source()) source->Pause();
    paused_ = true;
}

void Audio::UnPause() {
    if (auto* source = Source()) {
        source->UnPause();
        // Update leaves `playing` alone while the app is out of focus, as it may be behind an ad, and
        // an entry that is neither playing nor paused is dropped.
        playing |= source->IsPlaying();
    }
    paused_ = false;
}

void Audio::SetPitch(float pitch) {
    if (auto* source = Source()) source->SetPitch(pitch);
}

void Audio::SetVolume(float volume) {
    SetVolume(volume, volume > targetVolume_ ? fadeOutSeconds : fadeInSeconds);
}

void Audio::SetVolume(float volume, float fadeSeconds, float startVolume) {
    StartFade(startVolume, std::clamp(volume, 0.0f, 1.0f));
    // -1 leaves the length to AdvanceFade, which picks it by direction.
    tempFadeSeconds_ = fadeSeconds == -1 ? std::nullopt : std::optional(fadeSeconds);
}

void Audio::Set3DMinDistance(float min) {
    if (auto* source = Source()) source->spatial.minDistance = min;
}

void Audio::Set3DMaxDistance(float max) {
    if (auto* source = Source()) source->spatial.maxDistance = max;
}

void Audio::Set3DDistances(float min, float max) {
    Set3DMinDistance(min);
    Set3DMaxDistance(max);
}

void Audio::StartFade(float from, float to) {
    fadeStartVolume_ = from;
    targetVolume_ = to;
    fadeElapsed_ = 0;
}

void Audio::AdvanceFade() {
    if (volume_ == targetVolume_) return tempFadeSeconds_.reset();
    // Unscaled time keeps a fade moving while game time is slowed or stopped.
    fadeElapsed_ += static_cast<float>(Time::UnscaledDelta());
    // Going from 0 to 0.8 over 2 seconds, 0.5 seconds elapsed is a quarter of the way, so the
    // volume is 0.2. A duration of 0 takes the target at once and never reaches the division.
    const float duration =
        tempFadeSeconds_.value_or(volume_ > targetVolume_ ? fadeOutSeconds : fadeInSeconds);
    // A fade may start from any volume that SetVolume was given.
    volume_ =
        fadeElapsed_ >= duration
            ? targetVolume_
            : std::clamp(std::lerp(fadeStartVolume_, targetVolume_, fadeElapsed_ / duration), 0.0f, 1.0f);
}

void Audio::Update() {
    AudioSource* source = Source();
    if (!source) {
        playing = paused_ = stopping_ = false;
        return;
    }
    activated_ = true;
    AdvanceFade();

    const auto& manager = AudioManager::Instance();
    const float kindVolume =
        type_ == AudioType::Sound ? manager.globalSoundsVolume : manager.globalMusicVolume;
    source->SetVolume(volume_ * kindVolume * manager.globalVolume);
    // Tested after the fade step, so a stop without a fade-out ends in this same Update. Clearing
    // paused_ too lets the manager drop an entry that was stopped while paused.
    if (volume_ == 0 && stopping_) {
        source->Stop();
        playing = paused_ = stopping_ = false;
    }
    if (Engine::Current().IsFocused()) playing = source->IsPlaying();
}

}  // namespace brisko
