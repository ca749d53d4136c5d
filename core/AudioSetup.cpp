/*
 * Builds a ready-wired audio controller in code: a root object with the controller, three child
 * sources each routed to a mixer group of its own, and the clips taken from the shared clip table.
 * CreateAudioController fills the controller's fields while the root is inactive, so new wiring
 * belongs before the final activation.
 */
#include "core/AudioSetup.h"

namespace AudioSetup {

std::shared_ptr<engine::AudioClip> PlaceholderClip(const std::string& name, double seconds, float hz) {
    // The lookup comes first, so a name already registered keeps its clip and the `seconds` and
    // `hz` passed this time are ignored.
    if (auto clip = engine::AudioClip::Find(name)) return clip;
    return engine::AudioClip::Register(engine::AudioClip::Tone(name, seconds, hz));
}

namespace {

engine::AudioSource* AddSource(const char* name, engine::Transform* parent,
                               std::shared_ptr<engine::AudioMixerGroup> group) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->outputAudioMixerGroup = std::move(group);
    return source;
}

}  // namespace

AudioController* CreateAudioController(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("AudioController", parent);
    // Wired while inactive: the controller builds its clip tables when it wakes.
    root->SetActive(false);
    auto* audio = root->AddComponent<AudioController>();

    auto mixer = engine::AudioMixer::Create("AudioMixer");
    audio->_audioMixer = mixer;
    engine::AudioSource* music =
        AddSource("Music", root->transform(), mixer->AddGroup("Music", "MusicVolume"));
    // Only the music source is told to loop, so an 8-second tone goes on as background music while
    // effects play once.
    music->loop = true;
    audio->_musicSource = music;
    audio->_sfxSource = AddSource("SFX", root->transform(), mixer->AddGroup("SFX", "SFXVolume"));
    audio->_uiSource = AddSource("UI", root->transform(), mixer->AddGroup("UI", "UIVolume"));

    audio->_musics = {PlaceholderClip("SFX_BG_Music_1", 8.0, 262.0f),
                      PlaceholderClip("SFX_BG_Music_2", 8.0, 294.0f),
                      PlaceholderClip("SFX_Home", 8.0, 330.0f)};
    audio->_sounds = {PlaceholderClip("SFX_click_none", 0.08, 880.0f),
                      PlaceholderClip("SFX_LevelComplete", 1.2, 523.0f)};

    root->SetActive(true);
    return audio;
}

}  // namespace AudioSetup
