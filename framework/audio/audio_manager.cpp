/*
 * Keeps music and sounds in two maps keyed by id, and starts, pauses, stops and finds their
 * entries. A stopped entry stays in its map until OnFrame has updated it, seen it end and removed
 * it together with its source. A scene load removes sounds and non-persistent music without a
 * fade. The closed flags work differently: closed music is still added, but paused so that it can
 * resume, while a closed sound is refused.
 */
#include "framework/audio/audio_manager.h"

#include <ranges>

#include "framework/core/debug_util.h"

namespace brisko {
namespace {

using Entries = std::map<int, Audio>;

void ForEach(Entries& entries, void (Audio::*operation)()) {
    for (Audio& audio : std::views::values(entries)) (audio.*operation)();
}

// An Audio holds its source only weakly, so erasing the entry alone would leave the component on
// its node. The source is therefore destroyed first, unless it is already gone.
void RemoveIf(Entries& entries, auto isOver) {
    std::erase_if(entries, [&](const auto& entry) {
        if (!isOver(entry.second)) return false;
        if (auto* source = entry.second.Source()) source->DestroyComponent();
        return true;
    });
}

const Audio* Duplicate(const Entries& entries, const AudioClip& clip) {
    for (const Audio& audio : std::views::values(entries)) {
        if (audio.Source() && audio.Clip() == clip) return &audio;
    }
    return nullptr;
}

// The constructor has already started playback, and the stored copy refers to the same source and
// keeps the same id. Ids are not reused, so emplace finds the key free.
Audio& Add(Entries& entries, Audio audio) { return entries.emplace(audio.AudioID(), audio).first->second; }

void WarnIfMissing(const AudioClip& clip) {
    if (!clip) DebugUtil::LogWarning("Sound Manager: Audio clip is null, cannot play music");
}

}  // namespace

int AudioManager::PlayMusic(const AudioClip& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds, float currentMusicFadeOutSeconds, const Node& source) {
    WarnIfMissing(clip);
    // Tested before StopAllMusic, so that asking again for a track that is already there does not
    // fade it out.
    if (const Audio* same = Duplicate(music_, clip); same && ignoreDuplicateMusic) return same->AudioID();
    // Must come before Add, or the new music would be stopped with the old.
    StopAllMusic(currentMusicFadeOutSeconds);
    Audio& audio = Add(music_, {Audio::AudioType::Music, clip, loop, persist, volume, fadeInSeconds,
                                fadeOutSeconds, source});
    if (musicClose_) audio.Pause();
    return audio.AudioID();
}

int AudioManager::PlaySound(const AudioClip& clip, float volume, bool loop, const Node& source, float pitch) {
    WarnIfMissing(clip);
    if (soundClose_) return kNoAudio;
    if (const Audio* same = Duplicate(sounds_, clip); same && ignoreDuplicateSounds) return same->AudioID();
    // Fade times of 0 bring a sound to its full volume in its first Update, and let Stop silence
    // it just as quickly.
    Audio& audio = Add(sounds_, {Audio::AudioType::Sound, clip, loop, false, volume, 0, 0, source});
    audio.SetPitch(pitch);
    return audio.AudioID();
}

Audio* AudioManager::Find(Entries& entries, int id) {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

// Scans in id order, so with several entries for one clip the oldest is found. Unlike Duplicate,
// it also accepts an entry whose source is gone.
Audio* AudioManager::Find(Entries& entries, const AudioClip& clip) {
    const auto found =
        std::ranges::find(entries, clip, [](const auto& entry) { return entry.second.Clip(); });
    return found == entries.end() ? nullptr : &found->second;
}

void AudioManager::StopAllMusic(float fadeOutSeconds) {
    for (Audio& audio : std::views::values(music_)) {
        // Only a time above zero replaces the entry's own, so kOwnFadeOut passes through without
        // effect.
        if (fadeOutSeconds > 0) audio.fadeOutSeconds = fadeOutSeconds;
        audio.Stop();
    }
}

void AudioManager::StopAllSounds() { ForEach(sounds_, &Audio::Stop); }

void AudioManager::StopAll(float fadeOutSeconds) {
    StopAllMusic(fadeOutSeconds);
    StopAllSounds();
}

void AudioManager::StopSoundById(int soundId) {
    // An id that has ended, or kNoAudio, finds nothing and is ignored.
    if (Audio* sound = GetSoundAudio(soundId)) sound->Stop();
}

void AudioManager::PauseAllMusic() { ForEach(music_, &Audio::Pause); }
void AudioManager::PauseAllSounds() { ForEach(sounds_, &Audio::Pause); }

void AudioManager::PauseAll() {
    PauseAllMusic();
    PauseAllSounds();
}

void AudioManager::ResumeAllMusic() {
    if (!musicClose_) ForEach(music_, &Audio::Resume);
}

void AudioManager::ResumeAllSounds() { ForEach(sounds_, &Audio::Resume); }

void AudioManager::ResumeAll() {
    ResumeAllMusic();
    ResumeAllSounds();
}

void AudioManager::SetMusicClose(bool close) {
    // Set before the call below, because ResumeAllMusic does nothing while this flag is still
    // true.
    musicClose_ = close;
    close ? PauseAllMusic() : ResumeAllMusic();
}

void AudioManager::SetSoundClose(bool close) {
    soundClose_ = close;
    if (close) StopAllSounds();
}

bool AudioManager::AnyMusicPlaying() {
    return std::ranges::any_of(std::views::values(music_), [](Audio& audio) {
        // Refreshes `playing` from the source, which may have ended since the last frame.
        audio.Update();
        return audio.playing;
    });
}

void AudioManager::OnEnable() {
    sceneLoaded_ = Engine::Current().sceneLoaded.Add(Guard([this] { OnSceneLoaded(); }));
}

void AudioManager::OnDisable() { Engine::Current().sceneLoaded.Remove(sceneLoaded_); }

void AudioManager::OnFrame() {
    for (Entries* entries : {&music_, &sounds_}) {
        // Updating first gives the removal below current flags, so an entry that has just ended
        // goes in the same frame.
        ForEach(*entries, &Audio::Update);
        RemoveIf(*entries, [](const Audio& audio) { return !audio.playing && !audio.IsPaused(); });
    }
}

void AudioManager::OnSceneLoaded() {
    // Music that has not had a frame yet was started by the new scene.
    RemoveIf(music_, [](const Audio& audio) { return !audio.persist && audio.IsActivated(); });
    RemoveIf(sounds_, [](const Audio&) { return true; });
}

}  // namespace brisko
