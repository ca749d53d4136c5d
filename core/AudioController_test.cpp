/*
 * Tests the audio controller against a real data manager, mixer and haptics log. Most tests call
 * Build, which creates the data manager and the controller and steps once, then change settings or
 * play sounds and read the result from mixer parameters, group gains, source counters or recorded
 * haptic calls. The last tests make their own arrangement: two scenes that follow one another, a
 * controller with nothing set on it, and one holding two clips of the same name.
 */
#include "core/AudioController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/AudioSetup.h"
#include "core/CoreFixture.h"
#include "engine/audio/Haptics.h"
#include "engine/store/SaveStore.h"

using namespace engine;

namespace {

constexpr float kMinusInfinity = -std::numeric_limits<float>::infinity();

// Holds the data manager and the controller under test, with shortcuts for reading the mixer.
// Param gives a parameter in decibels, Gain the linear factor a group applies.
class AudioControllerTest : public CoreFixture {
protected:
    // The saved settings are in the store before anything wakes.
    void Build(const char* settingJson = nullptr) {
        // The JSON has to be stored before the data manager is created, so that it finds these
        // settings on loading; with no argument the store is left as it is.
        if (settingJson) SaveStore::Main().SetJson("setting_data", settingJson);
        data = GameObject::Create("DataManager")->AddComponent<DataManager>();
        audio = AudioSetup::CreateAudioController();
        // One step lets Start run, which applies the settings and subscribes to changes.
        Step();
    }
    float Param(const char* name) {
        // An unlikely starting value, so that a failed read can't pass for a real level.
        float db = 12345;
        EXPECT_TRUE(audio->_audioMixer->GetFloat(name, db)) << name;
        return db;
    }
    float Gain(const char* group) { return audio->_audioMixer->FindGroup(group)->gain(); }

    DataManager* data = nullptr;
    AudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, VolumesMapToDecibelsWithZeroAsSilence) {
    struct Case {
        float volume;
        float decibels;
    };
    // Worked from 20·log10(v): 0.5 gives 20 × -0.30103 = -6.0206, and each division by ten takes
    // off another 20 dB.
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.01f, -40.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(AudioController::ToDecibels(c.volume), c.decibels, 1e-3f) << c.volume;
    EXPECT_EQ(AudioController::ToDecibels(0.0f), kMinusInfinity);
}

TEST_F(AudioControllerTest, StartAppliesTheSavedSettings) {
    // Three different values, so a handler wired to the wrong parameter would show: music at half,
    // sound at zero, vibration off.
    Build(R"({"musicVolume":0.5,"soundVolume":0,"hapticOn":false})");
    EXPECT_NEAR(Param("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_EQ(Param("SFXVolume"), kMinusInfinity);
    EXPECT_EQ(Param("UIVolume"), kMinusInfinity);
    EXPECT_EQ(Gain("SFX"), 0.0f);
    EXPECT_EQ(Gain("UI"), 0.0f);
    EXPECT_NEAR(Gain("Music"), 0.5f, 1e-4f);
    EXPECT_FALSE(Haptics::enabled());

    // Vibration off: a heavy impact is asked for but nothing vibrates.
    Haptics::ClearCalls();
    audio->PlayHaptic(HapticType::Heavy);
    // The request is still recorded while vibration is off; the suppressed flag is what tells that
    // nothing was played.
    ASSERT_EQ(Haptics::calls().size(), 1u);
    EXPECT_TRUE(Haptics::calls().back().suppressed);
}

TEST_F(AudioControllerTest, SettingChangesReachTheMixerAndTheVibrationSwitch) {
    Build();
    data->SaveMusic(0.0f);
    EXPECT_EQ(Gain("Music"), 0.0f);
    // Effects stay at full gain, which shows that the music setting doesn't leak into the other
    // groups.
    EXPECT_EQ(Gain("SFX"), 1.0f);
    data->SaveSound(0.0f);
    EXPECT_EQ(Gain("SFX"), 0.0f);
    EXPECT_EQ(Gain("UI"), 0.0f);
    data->SaveSound(0.5f);
    EXPECT_NEAR(Param("SFXVolume"), -6.0206f, 1e-3f);
    EXPECT_NEAR(Param("UIVolume"), -6.0206f, 1e-3f);
    data->SaveHaptic(false);
    EXPECT_FALSE(Haptics::enabled());
    data->SaveHaptic(true);
    Haptics::ClearCalls();
    audio->PlayHaptic(HapticType::Medium);
    ASSERT_EQ(Haptics::calls().size(), 1u);
    EXPECT_FALSE(Haptics::calls().back().suppressed);
}

TEST_F(AudioControllerTest, PauseMutesOnlyEffectsAndResumeRestoresThem) {
    Build(R"({"soundVolume":0.5,"musicVolume":0.25})");
    float music = Param("MusicVolume");
    float sound = Param("SFXVolume");

    // Without a pause first, a resume changes nothing.
    audio->ResumeSFX();
    // Exact equality is right here, because a resume without a pause must not write the parameter
    // at all.
    EXPECT_EQ(Param("SFXVolume"), sound);

    audio->PauseSFX();
    EXPECT_TRUE(audio->isSFXPaused());
    EXPECT_EQ(Param("SFXVolume"), -120.0f);
    // By the formula -120 dB would still leave a gain of 0.000001, but the group is expected to be
    // at exactly zero.
    EXPECT_EQ(Gain("SFX"), 0.0f);
    EXPECT_EQ(Param("UIVolume"), sound);
    EXPECT_EQ(Param("MusicVolume"), music);
    audio->ResumeSFX();
    EXPECT_FALSE(audio->isSFXPaused());
    EXPECT_EQ(Param("SFXVolume"), sound);
    // A second resume finds the pause flag already cleared and must leave the level alone.
    audio->ResumeSFX();
    EXPECT_EQ(Param("SFXVolume"), sound);
}

TEST_F(AudioControllerTest, ASoundChangeDuringAPauseOutlastsTheResume) {
    Build();
    audio->PauseSFX();
    data->SaveSound(0.25f);  // the pause popup's slider
    // 20·log10(0.25) is -12.041. The interface level takes it at once, while effects stay muted
    // until the resume.
    EXPECT_NEAR(Param("UIVolume"), -12.041f, 1e-3f);
    EXPECT_EQ(Param("SFXVolume"), -120.0f);
    audio->ResumeSFX();
    EXPECT_NEAR(Param("SFXVolume"), -12.041f, 1e-3f);
    // With sound saved as zero, the stored level is minus infinity, and the pause and resume must
    // bring back silence, not the mute level or full volume.
    data->SaveSound(0.0f);
    audio->PauseSFX();
    audio->ResumeSFX();
    EXPECT_EQ(Gain("SFX"), 0.0f);
}

TEST_F(AudioControllerTest, MusicPlaysByNameFromTheStartAndAnUnknownNameKeepsTheCurrentOne) {
    Build();
    AudioSource* source = audio->_musicSource.get();
    audio->PlayMusic("SFX_Home");
    ASSERT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "SFX_Home");
    StepSeconds(1.0);
    EXPECT_GT(source->time(), 0.9);
    audio->PlayMusic("SFX_Home");
    // No step has passed since the second call, so a restarted clip stands at exactly zero.
    EXPECT_EQ(source->time(), 0.0);

    audio->PlayMusic("SFX_BG_Music_2");
    EXPECT_EQ(source->clip()->name(), "SFX_BG_Music_2");
    StepSeconds(0.5);
    audio->PlayMusic("SFX_Nothing");
    ExpectLog("Music name: SFX_Nothing is not found!");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "SFX_BG_Music_2");
    // The position has kept growing through the failed request, so the old music was neither
    // stopped nor restarted.
    EXPECT_GT(source->time(), 0.4);

    audio->StopMusic();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioControllerTest, SoundsPlayOnTheirOwnSourcesAndUnknownNamesOnlyWarn) {
    Build();
    AudioSource* sfx = audio->_sfxSource.get();
    AudioSource* ui = audio->_uiSource.get();
    // The same clip name goes through both calls, so the counters differ only by the source each
    // call picks.
    audio->PlaySoundUI("SFX_LevelComplete", 0.5f);
    EXPECT_EQ(ui->oneShotCount(), 1);
    EXPECT_EQ(sfx->oneShotCount(), 0);
    audio->PlaySound("SFX_LevelComplete", 1.0f);
    EXPECT_EQ(sfx->oneShotCount(), 1);

    audio->PlaySound("SFX_Missing", 1.0f);
    audio->PlaySoundUI("SFX_Gone", 1.0f);
    ExpectLog("Sound name: SFX_Missing is not found!");
    ExpectLog("Sound name: SFX_Gone is not found!");
    // The counts are unchanged, so a missing name reached neither source.
    EXPECT_EQ(sfx->oneShotCount(), 1);
    EXPECT_EQ(ui->oneShotCount(), 1);

    // A button: the click on the interface source and a light tap.
    Haptics::ClearCalls();
    audio->PlayEffectButton();
    EXPECT_EQ(ui->oneShotCount(), 2);
    ASSERT_EQ(Haptics::calls().size(), 1u);
    EXPECT_EQ(Haptics::calls().back().preset, HapticPreset::Light);
}

TEST_F(AudioControllerTest, ADelayedSoundWaitsOutAPause) {
    Build();
    auto clip = AudioSetup::PlaceholderClip("SFX_Test_Splash", 2.0, 440.0f);
    AudioSource* sfx = audio->_sfxSource.get();
    // The second argument is the volume and the third the delay, one second of game time.
    audio->PlaySound(clip, 1.0f, 1.0f);
    EXPECT_EQ(sfx->oneShotCount(), 0);
    StepSeconds(0.5);
    // Half a second has run. The two seconds at time scale zero add nothing, the next 0.4 bring
    // the wait to 0.9, and the last 0.15 to 1.05, just past the delay.
    engine().SetTimeScale(0);
    StepSeconds(2.0);
    EXPECT_EQ(sfx->oneShotCount(), 0);
    engine().SetTimeScale(1);
    StepSeconds(0.4);
    EXPECT_EQ(sfx->oneShotCount(), 0);
    StepSeconds(0.15);
    EXPECT_EQ(sfx->oneShotCount(), 1);

    // Without a delay it plays inside the call.
    audio->PlaySound(clip);
    EXPECT_EQ(sfx->oneShotCount(), 2);
}

TEST_F(AudioControllerTest, HapticTypesPlayTheirPresetsAndVibrationCallsPassThrough) {
    Build();
    Haptics::ClearCalls();
    audio->PlayHaptic(HapticType::Light);
    audio->PlayHaptic(HapticType::Medium);
    audio->PlayHaptic(HapticType::Heavy);
    // A value outside the enum must add no call: six calls are made here and five are recorded, so
    // the constant vibration sits at index 3.
    audio->PlayHaptic(static_cast<HapticType>(7));
    audio->PlayConstant(0.5f, 0.3f, 1.5f);
    audio->PlayEmphasis(0.8f, 0.6f);
    const auto& calls = Haptics::calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].preset, HapticPreset::Light);
    EXPECT_EQ(calls[1].preset, HapticPreset::Medium);
    EXPECT_EQ(calls[2].preset, HapticPreset::Heavy);
    EXPECT_EQ(calls[3].kind, HapticCall::Kind::Constant);
    EXPECT_EQ(calls[3].duration, 1.5f);
    EXPECT_EQ(calls[4].kind, HapticCall::Kind::Emphasis);
    EXPECT_EQ(calls[4].amplitude, 0.8f);
}

// Each scene brings its own controller: an effects mute left behind by a level does not follow the
// player into the next scene, and only the live controller hears setting changes.
TEST_F(AudioControllerTest, EachSceneHasItsOwnControllerThatReappliesTheSettings) {
    // Level1 alone creates the data manager and marks it persistent, so the saved sound level
    // survives into Home, whose builder makes just an audio controller.
    SceneManager::AddToBuildList("Level1", [] {
        GameObject::Create("DataManager")->AddComponent<DataManager>()->m_IsPersistent = true;
        AudioSetup::CreateAudioController();
    });
    SceneManager::AddToBuildList("Home", [] { AudioSetup::CreateAudioController(); });
    ASSERT_TRUE(LoadScene("Level1"));
    // This pointer is used only while Level1 is loaded; the controller is fetched again after the
    // scene change.
    AudioController* first = AudioController::Instance();
    DataManager::Instance()->SaveSound(0.5f);
    first->PauseSFX();  // a level end that never resumes

    ASSERT_TRUE(LoadScene("Home"));
    audio = AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject()->scene()->name(), "Home");
    EXPECT_FALSE(audio->isSFXPaused());
    // Home's controller has read the saved 0.5 in its own Start, so it overwrites the -120 dB left
    // in force by the pause.
    EXPECT_NEAR(Param("SFXVolume"), -6.0206f, 1e-3f);
    // One listener remains, so the level's controller removed its handler when it was destroyed.
    EXPECT_EQ(DataManager::OnSoundChanged.count(), 1u);
    DataManager::Instance()->SaveSound(1.0f);
    EXPECT_EQ(Param("SFXVolume"), 0.0f);
}

TEST_F(AudioControllerTest, ABareControllerOnlyWarns) {
    // What Instance makes when a scene lacks one: no mixer, no sources, no clips.
    Build();
    // The step after Destroy lets the removal finish, so that Instance below has to make a new
    // controller.
    Object::Destroy(audio->gameObject());
    Step();
    AudioController* bare = AudioController::Instance();
    // Start runs in this step, so the new controller is subscribed when the settings change below.
    Step();
    data->SaveSound(0.3f);
    data->SaveMusic(0.3f);
    bare->PauseSFX();
    bare->ResumeSFX();
    bare->PlayMusic("SFX_Home");
    bare->PlaySound(AudioSetup::PlaceholderClip("SFX_Test_Pop", 0.1, 600.0f));
    ExpectLog("Music name: SFX_Home is not found!");
    // This warning comes from PlayOn, which was given a valid clip but has no effects source; the
    // music call stopped earlier, at its empty table.
    ExpectLog("no source");
    ExpectNoErrors();
}

TEST_F(AudioControllerTest, TwoClipsOfOneNameKeepTheFirst) {
    auto* go = GameObject::Create("AudioController");
    // The object is kept inactive so that Awake waits until the clips and the source are set; the
    // tables are built there, once, from what the lists hold at that moment.
    go->SetActive(false);
    auto* ctl = go->AddComponent<AudioController>();
    ctl->_musicSource = go->AddComponent<AudioSource>();
    // The twins share a name but differ in length and pitch, and the final check compares handles,
    // so it can tell which one was kept.
    auto a = AudioClip::Tone("SFX_Twin", 3.0, 200.0f);
    auto b = AudioClip::Tone("SFX_Twin", 5.0, 300.0f);
    ctl->_musics = {a, b};
    go->SetActive(true);
    // The repeated name is logged as an error, not a warning, yet the controller goes on working
    // with the first clip.
    EXPECT_TRUE(log().Contains(LogType::Error, "SFX_Twin"));
    ctl->PlayMusic("SFX_Twin");
    EXPECT_EQ(ctl->_musicSource->clip(), a);
}

}  // namespace
