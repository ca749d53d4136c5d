#pragma once
// A mixer with groups whose volumes are exposed parameters in decibels ("MusicVolume", "SFXVolume"...).
// −80 dB or lower is silence; otherwise gain = 10^(dB/20).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// One group of a mixer; sources routed to it play at its gain.
class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }  // the group's name
    // The group's linear gain from its exposed volume.
    float gain() const;

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixer* _mixer = nullptr;
    int _param = -1;
};

// A mixer.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static std::shared_ptr<AudioMixer> Create(std::string name);  // a new mixer with no groups
    // The same (use Create: groups hold it).
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }  // the mixer's name
    // A group whose volume is the exposed parameter `exposedVolume` (0 dB to begin with). The handle keeps
    // the mixer alive.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string exposedVolume);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);  // a group by name, or null

    // False with a warning for a name that isn't exposed.
    bool SetFloat(std::string_view name, float decibels);
    // Reads an exposed parameter; false when unknown.
    bool GetFloat(std::string_view name, float& decibels) const;

    static constexpr float kSilentDecibels = -80.0f;  // at or below: silence
    static float DecibelsToGain(float decibels);      // decibels to a linear gain
    // 0 gives −∞.
    static float GainToDecibels(float gain);

private:
    friend class AudioMixerGroup;
    int FindParam(std::string_view name) const;
    std::string _name;
    std::vector<std::string> _paramNames;
    std::vector<float> _paramDecibels;
    std::vector<float> _paramGains;  // cached, read every frame by playing sources
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
};

}  // namespace engine
