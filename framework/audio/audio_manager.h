// Plays music and short sounds, and drops each once it has ended.
#pragma once

#include <map>
#include <string_view>

#include "framework/audio/audio.h"
#include "framework/core/manager.h"

namespace brisko {

// A pointer to an entry is good until the next frame; keep its id instead.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr int kNoAudio = -1;
    // In place of a fade-out time: each entry keeps its own.
    static constexpr float kOwnFadeOut = -1;

    // Fades out the music that is playing. Gives the entry's id.
    int PlayMusic(const AudioClip& clip, float volume = 1, bool loop = false, bool persist = false,
                  float fadeInSeconds = 1, float fadeOutSeconds = 1,
                  float currentMusicFadeOutSeconds = kOwnFadeOut, const Node& source = {});
    // Gives kNoAudio while sounds are closed.
    int PlaySound(const AudioClip& clip, float volume = 1, bool loop = false, const Node& source = {},
                  float pitch = 1);
    int PlaySound(const AudioClip& clip, bool loop, float pitch = 1) {
        return PlaySound(clip, 1, loop, {}, pitch);
    }
    int PlaySound(std::string_view soundName) { return PlaySound(AudioClip::Load(soundName)); }

    // `key` is an id or a clip. Null when there is no such entry.
    Audio* GetMusicAudio(const auto& key) { return Find(music_, key); }
    Audio* GetSoundAudio(const auto& key) { return Find(sounds_, key); }
    Audio* GetAudio(const auto& key) {
        Audio* music = GetMusicAudio(key);
        return music ? music : GetSoundAudio(key);
    }

    void StopAllMusic(float fadeOutSeconds = kOwnFadeOut);
    void StopAllSounds();
    void StopAll(float fadeOutSeconds = kOwnFadeOut);
    void StopSoundById(int soundId);
    void PauseAllMusic();
    void PauseAllSounds();
    void PauseAll();
    // Not while music is closed.
    void ResumeAllMusic();
    void ResumeAllSounds();
    void ResumeAll();

    // Closing music pauses it; closing sounds stops them.
    bool MusicClose() const { return musicClose_; }
    void SetMusicClose(bool close);
    bool SoundClose() const { return soundClose_; }
    void SetSoundClose(bool close);

    bool AnyMusicPlaying();
    // Ids for sounds that the host plays; they never meet ours.
    int GetNativeAudioId() { return nextNativeId_--; }

    float globalVolume = 1;
    float globalMusicVolume = 1;
    float globalSoundsVolume = 1;
    // Whether playing a clip that has an entry gives that entry's id.
    bool ignoreDuplicateMusic = false;
    bool ignoreDuplicateSounds = false;

private:
    friend SceneSingleton;
    // Known by this name alone, so a search for it needs no namespace.
    static std::string NodeName() { return "AudioManager"; }

    using Entries = std::map<int, Audio>;

    static Audio* Find(Entries& entries, int id);
    static Audio* Find(Entries& entries, const AudioClip& clip);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnSceneLoaded();

    Entries music_, sounds_;
    bool musicClose_ = false;
    bool soundClose_ = false;
    int nextNativeId_ = -100;
    Signal<>::Id sceneLoaded_ = 0;
};

}  // namespace brisko
