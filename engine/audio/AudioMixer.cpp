/*
 * Turns named decibel parameters into linear gains and hands out groups that read them. A
 * parameter's name, decibel value and gain sit at the same index in three parallel vectors; a
 * group stores just that index and a raw pointer to its mixer. SetFloat does the power calculation
 * once, so gain() is a plain array read.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

float AudioMixerGroup::gain() const {
    return _mixer && _param >= 0 ? _mixer->_paramGains[_param] : 1.0f;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::make_shared<AudioMixer>(std::move(name));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string exposedVolume) {
    auto group = std::make_unique<AudioMixerGroup>();
    group->_name = std::move(name);
    group->_mixer = this;
    if (!exposedVolume.empty()) {
        // Groups that name the same parameter share one index, so a single SetFloat moves them
        // together. With an empty name the index stays -1 and gain() returns 1.
        group->_param = FindParam(exposedVolume);
        if (group->_param < 0) {
            group->_param = static_cast<int>(_paramNames.size());
            _paramNames.push_back(std::move(exposedVolume));
            _paramDecibels.push_back(0.0f);
            _paramGains.push_back(1.0f);
        }
    }
    AudioMixerGroup* raw = group.get();
    _groups.push_back(std::move(group));
    // Points at the group but shares ownership of the mixer, so the group's raw `_mixer` stays
    // valid while a handle exists.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), raw);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : _groups)
        if (g->_name == name) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), g.get());
    return nullptr;
}

int AudioMixer::FindParam(std::string_view name) const {
    for (size_t i = 0; i < _paramNames.size(); ++i)
        if (_paramNames[i] == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    int i = FindParam(name);
    if (i < 0) {
        Debug::LogWarning("Audio mixer '" + _name + "' has no exposed parameter '" + std::string(name) + "'");
        return false;
    }
    // Kept as given: -120 reads back as -120 although its gain is 0.
    _paramDecibels[i] = decibels;
    _paramGains[i] = DecibelsToGain(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    int i = FindParam(name);
    if (i < 0) return false;
    decibels = _paramDecibels[i];
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // also NaN
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    if (!(gain > 0)) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(gain);
}

}  // namespace engine
