#pragma once
// The one way the game plays music, effects and interface sounds and vibrates. It follows the saved
// volume and vibration settings through the mixer and the haptics switch, and mutes effects during a
// pause. One per scene (never persistent), so each scene's start re-applies the saved settings.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ExecutionOrder.h"
#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

enum class HapticType : int { Light = 0, Medium = 1, Heavy = 2 };

class AudioController : public Singleton<AudioController> {
public:
    static constexpr const char* kTypeName = "AudioController";
    static constexpr float kMutedDecibels = -120.0f;

    // Set in the scene
    std::shared_ptr<engine::AudioMixer> _audioMixer;  // exposes "MusicVolume", "SFXVolume", "UIVolume"
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _uiSource;
    std::vector<std::shared_ptr<engine::AudioClip>> _musics;
    std::vector<std::shared_ptr<engine::AudioClip>> _sounds;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    int ExecutionOrder() const override { return ExecutionOrder::AudioController; }

    void PlayMusic(const std::string& musicName);
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& music);
    void StopMusic();
    void PlaySoundUI(const std::string& soundName, float volume = 1.0f);
    void PlaySound(const std::string& soundName, float volume = 1.0f);
    // A delay runs on game time, so a delayed sound waits out a pause.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& soundClip, float volume = 1.0f,
                   float delay = 0.0f);

    void PauseSFX();
    void ResumeSFX();
    bool isSFXPaused() const { return _isSFXPaused; }

    void PlayHaptic(HapticType type);
    void PlayConstant(float amplitude, float frequency, float duration);
    void PlayEmphasis(float amplitude, float frequency);
    // Every menu and popup button calls this first.
    void PlayEffectButton();

    // A setting between 0 and 1 as mixer decibels: 20·log10(v), so 0 is −∞ (silence).
    static float ToDecibels(float volume);

private:
    void HandleMusicChanged(float volume);
    void HandleSoundChanged(float volume);
    void HandleHapticChanged(bool enabled);
    engine::Routine IEPlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, float delay);
    bool PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float volume);

    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _musicsDict;
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _soundsDict;
    float _currentSFXVolume = 0.0f;
    bool _isSFXPaused = false;
    bool _subscribed = false;
};
