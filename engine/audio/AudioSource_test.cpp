/*
 * Checks playback timing by stepping the engine in frames of 1/60 s and reading `time`,
 * `isPlaying` and the number of tracked sources. Expected ends are bracketed: one check a frame or
 * more before the clip's length and one just after, so accumulated rounding can't decide the
 * result. Most tests use silent clips, for which only the length matters. Further tests cover
 * mixer decibels, clip lookup and loading, playback with an SDL device open, and the record of
 * haptic calls.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineFixture;

class AudioTest : public EngineFixture {
protected:
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    // Counts sources in the system's list, not voices: a source with three one-shots counts once,
    // and a paused one not at all.
    int playing() { return engine().GetSystem<AudioSystem>().playingSourceCount(); }
};

TEST_F(AudioTest, APlayedClipEndsWhenItWouldOnRealTime) {
    auto* s = MakeSource(AudioClip::Silence("blip", 1.0));
    Time::SetTimeScale(0);  // a paused game doesn't hold sounds
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(30);
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    // 58 frames are 0.967 s, still inside the 1 s clip; the 3 after them reach 1.017 s and end it.
    Step(28);
    EXPECT_TRUE(s->isPlaying());
    Step(3);
    EXPECT_FALSE(s->isPlaying());
    // Ending rewinds, so a later Play starts from 0 again.
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioTest, ATimeSetBeforePlayIsWherePlaybackStarts) {
    auto* s = MakeSource(AudioClip::Silence("blend", 8.0));
    s->SetTime(6.0);
    EXPECT_EQ(s->time(), 6.0);
    s->Play();
    StepSeconds(1.0);
    EXPECT_NEAR(s->time(), 7.0, 1e-6);
    EXPECT_TRUE(s->isPlaying());
    // 7.0 + 1.05 passes the 8 s end, although only about 2 s were played.
    StepSeconds(1.05);
    EXPECT_FALSE(s->isPlaying());

    s->SetTime(99);  // clamped to the clip
    EXPECT_EQ(s->time(), 8.0);
    s->SetClip(nullptr);
    // With no clip the length is 0, so any time is clamped to 0.
    s->SetTime(3);
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioTest, PauseHoldsThePositionAndPlayOrUnPauseGoOnFromThere) {
    // Both ways of resuming must behave alike; each turn makes its own source.
    for (bool resumeWithPlay : {false, true}) {
        SCOPED_TRACE(resumeWithPlay ? "Play" : "UnPause");
        auto* s = MakeSource(AudioClip::Silence("tap", 1.0));
        s->Play();
        Step(30);
        s->Pause();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(s->isPaused());
        // Two seconds, twice the clip's length, pass without moving the position, because a paused
        // source is out of the system's list.
        Step(120);
        EXPECT_NEAR(s->time(), 0.5, 1e-6);
        if (resumeWithPlay)
            s->Play();
        else
            s->UnPause();
        EXPECT_TRUE(s->isPlaying());
        // 0.5 s + 29 frames = 0.983 s, and 2 more frames reach 1.017 s. Had Play restarted the
        // clip, it would still be playing at the last check.
        Step(29);
        EXPECT_TRUE(s->isPlaying());
        Step(2);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioTest, PlayWhilePlayingRestartsAndStopRewinds) {
    auto* s = MakeSource(AudioClip::Silence("hum", 1.0));
    s->Play();
    Step(45);
    s->Play();
    EXPECT_EQ(s->time(), 0);
    // 45 frames are 0.75 s. Without the restart the total would be 1.5 s and the 1 s clip would
    // have ended.
    Step(45);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    s->Play();
    Step(1);
    // One frame after Stop and Play, the time is exactly one frame, so nothing of the earlier 0.75
    // s is left over.
    EXPECT_NEAR(s->time(), 1.0 / 60, 1e-9);
}

TEST_F(AudioTest, LoopingWrapsAndMutedSourcesKeepAdvancing) {
    auto* looped = MakeSource(AudioClip::Silence("whisk", 1.0));
    looped->loop = true;
    auto* muted = MakeSource(AudioClip::Silence("sauce", 1.0));
    muted->mute = true;
    looped->Play();
    muted->Play();
    EXPECT_EQ(muted->audibleVolume(), 0.0f);
    // 150 frames are 2.5 s: the looped clip wraps twice and stands at 0.5, while the muted one
    // ended at 1 s.
    Step(150);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 0.5, 1e-6);
    EXPECT_FALSE(muted->isPlaying());

    looped->loop = false;  // ends at the end of the current turn
    // From 0.5 s, 29 frames give 0.983 and 2 more give 1.017, where the clip now ends instead of
    // wrapping.
    Step(29);
    EXPECT_TRUE(looped->isPlaying());
    Step(2);
    EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
    // No clip is set: one-shots bring their own and make `isPlaying` true by themselves.
    auto* s = MakeSource();
    auto pop = AudioClip::Silence("pop", 0.5);
    s->PlayOneShot(pop, 0.5f);
    Step(15);
    s->PlayOneShot(pop);
    s->PlayOneShot(AudioClip::Silence("long", 2.0));
    EXPECT_EQ(s->oneShotCount(), 3);
    EXPECT_TRUE(s->isPlaying());
    // The first pop is now 31 frames old, 0.517 s, and has ended; the second, started 15 frames
    // later, is at 0.267 s.
    Step(16);
    EXPECT_EQ(s->oneShotCount(), 2);
    Step(15);
    EXPECT_EQ(s->oneShotCount(), 1);
    // The 2 s shot was at 0.517 s, so this takes it to about 2.017 s.
    StepSeconds(1.5);
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(nullptr);
    ExpectLog("PlayOneShot was called with no clip");
}

TEST_F(AudioTest, InactiveSourcesDontPlayAndDisablingOrDestroyingStops) {
    auto* s = MakeSource(AudioClip::Silence("comb", 2.0));
    s->gameObject()->SetActive(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    ExpectLog("Can't play a disabled audio source");

    s->gameObject()->SetActive(true);
    s->Play();
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    // No frame is stepped in between: disabling calls Stop, which removes the source from the list
    // itself.
    EXPECT_EQ(playing(), 0);

    s->SetEnabled(true);
    s->Play();
    auto* other = MakeSource(AudioClip::Silence("dryer", 2.0));
    other->Play();
    EXPECT_EQ(playing(), 2);
    Object::Destroy(s->gameObject());
    Step(2);
    EXPECT_EQ(playing(), 1);
    EXPECT_TRUE(other->isPlaying());

    other->SetClip(AudioClip::Silence("file", 1.0));  // a new clip stops the old one
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioTest, MixerVolumesAreDecibels) {
    struct Case {
        float db, gain;
    };
    const Case cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f},   {6.0206f, 2},
                          {-80, 0}, {-120, 0},        {-INFINITY, 0}};
    for (const Case& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4) << c.db;
    // The threshold is strict: -80 is silent, but anything above it still has a small gain.
    EXPECT_GT(AudioMixer::DecibelsToGain(-79.9f), 0);
    EXPECT_NEAR(AudioMixer::GainToDecibels(0.5f), -6.0206f, 1e-3);
    EXPECT_EQ(AudioMixer::GainToDecibels(1), 0);
    EXPECT_EQ(AudioMixer::GainToDecibels(0), -INFINITY);

    auto mixer = AudioMixer::Create("Master");
    auto sfx = mixer->AddGroup("SFX", "SFXVolume");
    auto ui = mixer->AddGroup("UI", "UIVolume");
    auto* s = MakeSource(AudioClip::Silence("cat", 5));
    s->outputAudioMixerGroup = sfx;
    s->volume = 0.5f;
    auto* u = MakeSource(AudioClip::Silence("click", 5));
    u->outputAudioMixerGroup = ui;
    s->Play();
    u->Play();

    // Starts at a value other than the expected 0, so the check proves that GetFloat wrote to it.
    float db = 1;
    ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
    EXPECT_EQ(db, 0);
    EXPECT_EQ(s->audibleVolume(), 0.5f);
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -120));  // effects muted while paused
    ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
    EXPECT_EQ(db, -120);
    // Nothing is stepped: audibleVolume reads the group's gain on each call. The UI source keeps
    // its 1.0 because its group has a parameter of its own.
    EXPECT_EQ(s->audibleVolume(), 0.0f);
    EXPECT_EQ(u->audibleVolume(), 1.0f);
    Step(60);
    EXPECT_NEAR(s->time(), 1.0, 1e-6);  // silenced, not stopped
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", 0));
    EXPECT_EQ(s->audibleVolume(), 0.5f);

    EXPECT_FALSE(mixer->SetFloat("MasterVolume", -10));
    ExpectLog("has no exposed parameter 'MasterVolume'");
    EXPECT_FALSE(mixer->GetFloat("MasterVolume", db));
    // Handles are equal because both point at the same group, though each call builds a new
    // shared_ptr.
    EXPECT_EQ(mixer->FindGroup("UI"), ui);
    EXPECT_EQ(mixer->FindGroup("Music"), nullptr);
}

TEST_F(AudioTest, ClipsByNameAndFromFiles) {
    AudioClip::Register(AudioClip::Tone("SFX_click_none", 0.1, 880));
    AudioClip::Register(AudioClip::Silence("SFX_Home", 30));
    ASSERT_TRUE(AudioClip::Find("SFX_Home"));
    EXPECT_EQ(AudioClip::Find("SFX_Home")->length(), 30);
    EXPECT_EQ(AudioClip::Find("SFX_click_none")->kind(), AudioClip::Kind::Tone);
    EXPECT_EQ(AudioClip::Find("SFX_missing"), nullptr);
    // Registering a name again replaces the clip, so the length goes from 30 to 12.
    AudioClip::Register(AudioClip::Silence("SFX_Home", 12));
    EXPECT_EQ(AudioClip::Find("SFX_Home")->length(), 12);
    AudioClip::ClearRegistry();
    EXPECT_EQ(AudioClip::Find("SFX_Home"), nullptr);

    // A 1.5 s mono 16-bit WAV at 8 kHz.
    std::string wav = testing::TempDir() + "audio_test_" + std::to_string(getpid()) + ".wav";
    {
        // 12000 frames / 8000 per second = 1.5 s; at 2 bytes each that is 24000 bytes of samples.
        // The inner scope closes the stream, so the data is on disk before Load reads it.
        const uint32_t rate = 8000, frames = 12000, bytes = frames * 2;
        std::ofstream f(wav, std::ios::binary);
        // Writes the integer's bytes as they lie in memory, which matches WAV's little-endian
        // layout only on a little-endian machine.
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        // After the RIFF size (36 header bytes + data) comes the 16-byte format block: PCM, 1
        // channel, the rate, 16000 bytes per second, 2 bytes per frame, 16 bits.
        f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
            u32(rate * 2), u16(2), u16(16), f.write("data", 4), u32(bytes);
        std::string silence(bytes, '\0');
        f.write(silence.data(), bytes);
    }
    auto clip = AudioClip::Load("SFX_file", wav);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 1.5, 1e-9);
    auto* s = MakeSource(clip);
    s->Play();
    StepSeconds(1.45);
    EXPECT_TRUE(s->isPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(s->isPlaying());

    // Passing a length doesn't rescue a file that isn't there.
    EXPECT_EQ(AudioClip::Load("SFX_gone", wav + ".missing.ogg", 3.0), nullptr);
    ExpectLog("Audio clip 'SFX_gone' could not be read");
    std::filesystem::copy_file(wav, wav + ".ogg");
    // The same 1.5 s of samples under another extension: here the clip reports the length passed
    // in, 3.0.
    auto named = AudioClip::Load("SFX_ogg", wav + ".ogg", 3.0);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->length(), 3.0);
    std::remove((wav + ".ogg").c_str());
    std::remove(wav.c_str());
}

// The device path under SDL's dummy driver: the same timing, and nothing breaks on start, offset, loop,
// pause, gain, stop and destroy.
TEST_F(AudioTest, TheSdlDeviceKeepsTheSameTime) {
    // SDL picks its driver when audio is initialised, so this has to come before OpenDevice.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the machine's speakers
    if (!engine().GetSystem<AudioSystem>().OpenDevice()) GTEST_SKIP() << "no audio driver";
    auto mixer = AudioMixer::Create("Master");
    auto* s = MakeSource(AudioClip::Tone("tone", 1.0, 440));
    s->outputAudioMixerGroup = mixer->AddGroup("SFX", "SFXVolume");
    // Starting at 0.5 with `loop` on makes the device play just the tail, so the first wrap has to
    // restart the voice.
    s->SetTime(0.5);
    s->loop = true;
    s->Play();
    s->PlayOneShot(AudioClip::Silence("shot", 0.25));
    // 40 frames take the clip from 0.5 to 1.167, which wraps to 0.167; the 0.25 s shot is over by
    // then.
    Step(40);
    mixer->SetFloat("SFXVolume", -10);
    s->Pause();
    Step(5);
    s->UnPause();
    Step(10);
    // The 40 + 10 frames outside the pause count and the 5 inside don't: 0.5 + 0.833 - 1 = 0.333.
    EXPECT_NEAR(s->time(), (50.0 / 60 + 0.5) - 1.0, 1e-6);
    s->SetTime(0.2);
    s->loop = false;
    // 0.2 + 1.0 passes the end, and with `loop` off again the clip stops there.
    Step(60);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    Object::Destroy(s->gameObject());
    Step(2);
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioTest, HapticsAreRecordedAndTheSwitchSuppressesThem) {
    Haptics::Play(HapticPreset::Light);
    Haptics::PlayConstant(0.5f, 1, 0.5f);
    Haptics::SetEnabled(false);
    // Calls made while haptics are off are still recorded, marked as suppressed.
    Haptics::Play(HapticPreset::Heavy);
    Haptics::PlayEmphasis(0.8f, 0.3f);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::Medium);

    struct Expected {
        HapticCall::Kind kind;
        HapticPreset preset;
        float amplitude, frequency, duration;
        bool suppressed;
    };
    const Expected expected[] = {
        {HapticCall::Kind::Preset, HapticPreset::Light, 0, 0, 0, false},
        {HapticCall::Kind::Constant, HapticPreset::Light, 0.5f, 1, 0.5f, false},
        {HapticCall::Kind::Preset, HapticPreset::Heavy, 0, 0, 0, true},
        {HapticCall::Kind::Emphasis, HapticPreset::Light, 0.8f, 0.3f, 0, true},
        {HapticCall::Kind::Preset, HapticPreset::Medium, 0, 0, 0, false},
    };
    const auto& calls = Haptics::calls();
    // An assert, not an expect: the loop below indexes `expected` by the size of `calls`.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        // For the other kinds the table's preset is only a filler, so it isn't compared.
        if (calls[i].kind == HapticCall::Kind::Preset) {
            EXPECT_EQ(calls[i].preset, expected[i].preset);
        }
        EXPECT_EQ(calls[i].amplitude, expected[i].amplitude);
        EXPECT_EQ(calls[i].frequency, expected[i].frequency);
        EXPECT_EQ(calls[i].duration, expected[i].duration);
        EXPECT_EQ(calls[i].suppressed, expected[i].suppressed);
    }
    Haptics::ClearCalls();
    EXPECT_TRUE(Haptics::calls().empty());
}

}  // namespace
