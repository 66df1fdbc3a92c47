/*
 * Plays generated silent clips through the shared AudioManager and steps the engine by hand to see
 * when entries start, fade, wait and are dropped. A play call returns an id, and the tests hold on
 * to it and look the entry up again after stepping. GetAudio gives null once an entry is gone,
 * which is how its end is checked. Step lengths are chosen so that the volume in the middle of a
 * fade can be worked out exactly.
 */
#include "framework/audio/audio_manager.h"
#include "platform/engine/time.h"
#include "tests/support/engine_test.h"

namespace brisko {
namespace {

class AudioTest : public EngineTest {
protected:
    // A WAV file of silence: 8 kHz, 16 bits, one channel.
    AudioClip Clip(const std::string& name, double seconds = 600) {
        // Samples are counted first and doubled afterwards, which keeps the byte count even: 0.1 s
        // gives 800 samples and 1600 bytes.
        const auto size = static_cast<uint32_t>(seconds * 8000) * 2;
        const auto words = [](std::initializer_list<uint32_t> values) {
            return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
        };
        // The RIFF size leaves out its own first eight bytes, hence 36 more than the samples. Two
        // 16-bit fields share a word, low half first on a little-endian machine: 0x10001 is PCM
        // with one channel, 0x100002 is 2 bytes a frame with 16 bits a sample.
        AddResource(name + ".wav", "RIFF" + words({36 + size}) + "WAVEfmt " +
                                       words({16, 0x10001, 8000, 16000, 0x100002}) + "data" + words({size}) +
                                       std::string(size, 0));
        return AudioClip::Load(name);
    }

    float Heard(int id) { return audio.GetAudio(id)->Source()->Volume(); }

    AudioManager& audio = AudioManager::Instance();
    AudioClip theme = Clip("theme"), other = Clip("other");
};

TEST_F(AudioTest, ASoundPlaysToItsEndAndIsDroppedOnceTheAppHasFocus) {
    // Without focus an ended sound keeps its entry, so its source can still be asked whether it
    // plays. The first step with focus drops both.
    engine->SetFocused(false);
    const int id = audio.PlaySound(Clip("click", 0.1), false, 1.5f);
    ASSERT_TRUE(audio.GetAudio(id)->Source()->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !audio.GetAudio(id)->Source()->IsPlaying(); }));
    EXPECT_FALSE(Logged("Can't play"));
    engine->SetFocused(true);
    Step();
    EXPECT_FALSE(audio.GetAudio(id));
    EXPECT_FALSE(audio.GetNode().GetComponent<AudioSource>());
}

TEST_F(AudioTest, AMissingOrBrokenClipEnds) {
    AddResource("broken.ogg", "not a sound");
    const int missing = audio.PlaySound("missing"), broken = audio.PlaySound("broken");
    EXPECT_TRUE(RunUntil([&] { return !audio.GetAudio(missing) && !audio.GetAudio(broken); }));
    EXPECT_TRUE(Logged("Audio clip is null"));
}

TEST_F(AudioTest, MusicCrossFadesInRealTime) {
    Time::SetScale(0);
    audio.globalVolume = 0.5;
    audio.globalMusicVolume = 0.8f;
    const int first = audio.PlayMusic(theme);
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(Heard(first), 0.4f);

    const int second = audio.PlayMusic(other, 1, true, false, 2, 1, 0.5);
    Step(1, 0.25);
    // Half of the old music's 0.5 s has passed, so 0.4 falls to 0.2. The new one is an eighth into
    // its 2 s: 0.4 * 0.125 = 0.05.
    EXPECT_FLOAT_EQ(Heard(first), 0.2f);
    EXPECT_FLOAT_EQ(Heard(second), 0.05f);
    Step(1, 0.25);
    EXPECT_FALSE(audio.GetAudio(first));
    EXPECT_EQ(audio.GetAudio(other)->AudioID(), second);
}

TEST_F(AudioTest, SetVolumeChoosesItsFadeAndOneOfNoLengthIsImmediate) {
    Audio& music = *audio.GetAudio(audio.PlayMusic(theme, 0.5, true, false, 0, 2));
    Step(1, 0);
    EXPECT_EQ(music.Volume(), 0.5);
    // The 7 is limited to 1, and the rise takes 2 s, the last argument of PlayMusic: halfway from
    // 0.5 to 1 is 0.75.
    music.SetVolume(7);
    Step(1, 1);
    EXPECT_EQ(music.Volume(), 0.75);
    music.SetVolume(0, 4);
    Step(1, 1);
    EXPECT_EQ(music.Volume(), 0.75 * 0.75);
    // A start of 3 isn't limited beforehand: a quarter of the way to 0 is 2.25, which reads as 1.
    // A limited start would give 0.75.
    music.SetVolume(0, 4, 3);
    Step(1, 1);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(AudioTest, ClosedMusicWaitsAndClosedSoundsAreRefused) {
    audio.SetMusicClose(true);
    const int music = audio.PlayMusic(theme);
    audio.ignoreDuplicateSounds = true;
    const int sound = audio.PlaySound(other, true);
    // Music and sounds share one count of ids, and the duplicate gets the id of the sound already
    // there.
    EXPECT_EQ(std::tuple(music, sound, audio.PlaySound(other)), std::tuple(0, 1, 1));
    audio.SetSoundClose(true);
    EXPECT_EQ(audio.PlaySound(theme), -1);
    audio.ResumeAll();
    Step(2);
    EXPECT_FALSE(audio.AnyMusicPlaying() || audio.GetAudio(sound));

    // Out of focus, as behind an ad.
    engine->SetFocused(false);
    audio.SetMusicClose(false);
    Step();
    EXPECT_TRUE(audio.AnyMusicPlaying());
}

TEST_F(AudioTest, AnEntryWhoseSourceIsGoneHasEnded) {
    const Node speaker = Node::Create("Speaker");
    const int music = audio.PlayMusic(theme, 1, true, true, 1, 1, -1, speaker);
    const int sound = audio.PlaySound(other, 1, true, speaker);
    // Neither a pause nor the music's persistence may keep an entry whose source died with its
    // node.
    audio.PauseAllSounds();
    speaker.DestroyNow();
    EXPECT_FALSE(audio.AnyMusicPlaying());
    Step();
    EXPECT_FALSE(audio.GetAudio(music) || audio.GetAudio(sound));
}

TEST_F(AudioTest, ANewSceneKeepsOnlyPersistentMusicAndItsOwn) {
    // The 9 s fade-out keeps this entry alive after the next music starts, so it is the scene
    // change that removes it.
    const int passing = audio.PlayMusic(theme, 1, true, false, 0, 9);
    Step();
    const int lasting = audio.PlayMusic(other, 1, true, true, 0, 9);
    const int sound = audio.PlaySound(theme);
    Step();
    int fresh = 0;
    engine->LoadScene([&] { fresh = audio.PlayMusic(theme); });
    EXPECT_FALSE(audio.GetAudio(passing) || audio.GetAudio(sound));
    EXPECT_TRUE(audio.GetAudio(lasting) && audio.GetAudio(fresh));
    // The service lasts too, under its own name.
    EXPECT_EQ(audio.GetNode().Name(), "AudioManager");
    EXPECT_EQ(engine->Root().FindDeep("AudioManager"), audio.GetNode());
}

}  // namespace
}  // namespace brisko
