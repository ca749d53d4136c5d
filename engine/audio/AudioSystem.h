#pragma once
// Per-engine audio: advances every playing source once a frame on real time, and owns the SDL2_mixer
// device when one opens. Headless runs (and tests) stay silent but keep exactly the same time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;
class AudioSource;

// The SDL2_mixer device: one mixer channel per playing voice.
class AudioDevice {
public:
    // Null with the reason in `error` when no device opens.
    static std::unique_ptr<AudioDevice> Open(std::string& error);
    ~AudioDevice();

    // A voice handle, or -1 when it couldn't start.
    int Start(const AudioClip& clip, double from, bool loop, float gain);
    void Stop(int handle);
    void Pause(int handle);
    void Resume(int handle);
    void SetGain(int handle, float gain);
    // Seconds, or -1 when the file can't be decoded.
    double LengthOf(const std::string& path);

private:
    AudioDevice() = default;
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    bool Owns(int handle) const;
    int _frequency = 0, _channels = 0;
    unsigned short _format = 0;
    std::map<int, Mix_Chunk*> _chunks;  // by clip id
    std::vector<std::vector<unsigned char>> _generated;
    // What each mixer channel was started with, to never stop a channel another voice took over.
    std::vector<Mix_Chunk*> _started;
    std::vector<Mix_Chunk*> _views;  // offset views of chunks, one per channel, freed on reuse
};

class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    void OnPhase(FramePhase phase) override;

    // The device, or null when silent.
    AudioDevice* device() { return _device.get(); }
    // Opens the device now (a window build does this on first use); false when none opens.
    bool OpenDevice();
    int playingSourceCount() const { return static_cast<int>(_playing.size()); }

private:
    friend class AudioSource;
    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    std::unique_ptr<AudioDevice> _device;
    std::vector<AudioSource*> _playing;
    bool _triedDevice = false;
};

}  // namespace engine
