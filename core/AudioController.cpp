/*
 * Plays clips by name or by handle and turns saved settings into mixer and haptics state. Awake
 * builds the two name tables from the clip lists, then Start applies the saved values and
 * subscribes to later changes. Named sounds are looked up and passed to PlayOn, while music
 * replaces the clip on its own source. Pausing effects stores their mixer level, and the sound
 * setting's handler updates that stored level for as long as the pause lasts. Missing clips,
 * sources or names produce warnings, and a missing mixer is skipped quietly.
 */
#include "core/AudioController.h"

#include "core/DataManager.h"
#include "engine/audio/Haptics.h"

namespace {

using ClipTable = std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>>;

// Indexes clips by name and skips empty list entries, so the clips found in a table are never
// null. The owner is passed along with the error about a repeated name.
void BuildTable(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, ClipTable& table,
                const engine::Object* owner) {
    for (const auto& clip : clips) {
        if (!clip) continue;
        // Two clips of one name are a content error: the first one stays playable.
        if (!table.try_emplace(clip->name(), clip).second)
            engine::Debug::LogError("Two audio clips are named " + clip->name(), owner);
    }
}

}  // namespace

void AudioController::Awake() {
    Singleton::Awake();
    // When another controller already holds the instance, this one stops here and leaves its
    // tables empty.
    if (s_Instance.get() != this) return;
    BuildTable(_musics, _musicsDict, this);
    BuildTable(_sounds, _soundsDict, this);
}

void AudioController::Start() {
    Singleton::Start();
    // The events report later changes only, so the saved values are applied by hand before
    // subscribing.
    const SettingData& settings = DataManager::Instance()->SettingData();
    HandleMusicChanged(settings.musicVolume);
    HandleSoundChanged(settings.soundVolume);
    HandleHapticChanged(settings.hapticOn);
    DataManager::OnMusicChanged.Add(this, &AudioController::HandleMusicChanged);
    DataManager::OnSoundChanged.Add(this, &AudioController::HandleSoundChanged);
    DataManager::OnHapticChanged.Add(this, &AudioController::HandleHapticChanged);
    _subscribed = true;
}

// The flag covers a controller destroyed before its Start ran, which has no handlers to remove.
// Removing them matters because the events are static and outlive this object.
void AudioController::OnDestroy() {
    if (_subscribed) {
        DataManager::OnMusicChanged.Remove(this, &AudioController::HandleMusicChanged);
        DataManager::OnSoundChanged.Remove(this, &AudioController::HandleSoundChanged);
        DataManager::OnHapticChanged.Remove(this, &AudioController::HandleHapticChanged);
        _subscribed = false;
    }
    Singleton::OnDestroy();
}

// Plays a clip once on the given source and tells whether it did. The clip must not be null, since
// the warning reads its name; the tables and the check in PlaySound see to that.
bool AudioController::PlayOn(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                             float volume) {
    if (!source) {
        engine::Debug::LogWarning("The audio controller has no source for " + clip->name(), this);
        return false;
    }
    source->PlayOneShot(clip, volume);
    return true;
}

// An unknown name returns before the source is touched, so the current music plays on.
void AudioController::PlayMusic(const std::string& musicName) {
    auto it = _musicsDict.find(musicName);
    if (it == _musicsDict.end()) {
        engine::Debug::LogWarning("Music name: " + musicName + " is not found!", this);
        return;
    }
    PlayMusic(it->second);
}

void AudioController::PlayMusic(const std::shared_ptr<engine::AudioClip>& music) {
    engine::AudioSource* source = _musicSource.get();
    if (!source) {
        engine::Debug::LogWarning("The audio controller has no music source", this);
        return;
    }
    source->SetClip(music);
    source->Play();  // from the start, also when this clip was already playing
}

void AudioController::StopMusic() {
    if (engine::AudioSource* source = _musicSource.get()) source->Stop();
}

// Interface sounds have their own source and mixer level, so PauseSFX doesn't mute them.
void AudioController::PlaySoundUI(const std::string& soundName, float volume) {
    auto it = _soundsDict.find(soundName);
    if (it == _soundsDict.end()) {
        engine::Debug::LogWarning("Sound name: " + soundName + " is not found!", this);
        return;
    }
    PlayOn(_uiSource.get(), it->second, volume);
}

void AudioController::PlaySound(const std::string& soundName, float volume) {
    auto it = _soundsDict.find(soundName);
    if (it == _soundsDict.end()) {
        engine::Debug::LogWarning("Sound name: " + soundName + " is not found!", this);
        return;
    }
    PlayOn(_sfxSource.get(), it->second, volume);
}

void AudioController::PlaySound(const std::shared_ptr<engine::AudioClip>& soundClip, float volume,
                                float delay) {
    if (!soundClip) {
        engine::Debug::LogWarning("PlaySound was called with no clip", this);
        return;
    }
    // A zero or negative delay falls through and plays inside this call.
    if (delay > 0) {
        StartCoroutine(IEPlaySound(soundClip, volume, delay));
        return;
    }
    PlayOn(_sfxSource.get(), soundClip, volume);
}

// The clip is taken by value because the coroutine outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Routine AudioController::IEPlaySound(std::shared_ptr<engine::AudioClip> clip, float volume,
                                             float delay) {
    co_await engine::WaitForSeconds(delay);
    // The source is looked up after the wait, so one that has gone by then leads to a warning
    // instead of a stale pointer.
    PlayOn(_sfxSource.get(), clip, volume);
}

void AudioController::PauseSFX() {
    // The level has to be read before the mute below overwrites it, because ResumeSFX writes this
    // value back.
    if (_audioMixer) _audioMixer->GetFloat("SFXVolume", _currentSFXVolume);
    _isSFXPaused = true;
    if (_audioMixer) _audioMixer->SetFloat("SFXVolume", kMutedDecibels);
}

void AudioController::ResumeSFX() {
    // Without this check, a resume with no pause before it would write the stored level, which
    // starts at 0 dB, and so bring effects to full volume whatever the setting.
    if (!_isSFXPaused) return;
    _isSFXPaused = false;
    if (_audioMixer) _audioMixer->SetFloat("SFXVolume", _currentSFXVolume);
}

void AudioController::PlayHaptic(HapticType type) {
    // There is no default case, so a value outside the three types plays nothing.
    switch (type) {
        case HapticType::Light:
            engine::Haptics::Play(engine::HapticPreset::Light);
            break;
        case HapticType::Medium:
            engine::Haptics::Play(engine::HapticPreset::Medium);
            break;
        case HapticType::Heavy:
            engine::Haptics::Play(engine::HapticPreset::Heavy);
            break;
    }
}

void AudioController::PlayConstant(float amplitude, float frequency, float duration) {
    engine::Haptics::PlayConstant(amplitude, frequency, duration);
}

void AudioController::PlayEmphasis(float amplitude, float frequency) {
    engine::Haptics::PlayEmphasis(amplitude, frequency);
}

void AudioController::PlayEffectButton() {
    PlaySoundUI("SFX_click_none", 1.0f);
    PlayHaptic(HapticType::Light);
}

float AudioController::ToDecibels(float volume) {
    return engine::AudioMixer::GainToDecibels(volume);
}

void AudioController::HandleMusicChanged(float volume) {
    if (_audioMixer) _audioMixer->SetFloat("MusicVolume", ToDecibels(volume));
}

// One setting drives both the interface and the effects level. At 0.5 both become about -6.02 dB;
// during a pause the interface changes at once and the effects value is kept for the resume.
void AudioController::HandleSoundChanged(float volume) {
    if (!_audioMixer) return;
    float decibels = ToDecibels(volume);
    _audioMixer->SetFloat("UIVolume", decibels);
    // During a pause effects stay muted; the resume brings them back at the new level.
    if (_isSFXPaused)
        _currentSFXVolume = decibels;
    else
        _audioMixer->SetFloat("SFXVolume", decibels);
}

void AudioController::HandleHapticChanged(bool enabled) {
    engine::Haptics::SetEnabled(enabled);
}
