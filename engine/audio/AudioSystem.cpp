/*
 * Plays voices through SDL2_mixer and advances the tracked sources once a frame. ChunkOf turns a
 * clip into a Mix_Chunk kept by clip id; Start plays it, or a view of its tail, on a free channel,
 * and that channel number is the handle the later calls take and check with Owns. AudioSystem
 * holds raw source pointers and advances them in the DrainQueue phase whether or not a device
 * opened. A source's `_tracked` flag mirrors its presence in that list.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// ---------------------------------------------------------------------------------------------------------
// The SDL2_mixer device

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    // The device may have opened with other settings than those asked for, so later byte and frame
    // arithmetic uses the values read back here.
    Mix_QuerySpec(&d->_frequency, &d->_format, &d->_channels);
    int channels = Mix_AllocateChannels(32);
    // Both vectors are indexed by channel and sized to the number really allocated; with 32
    // channels at most 32 voices sound together.
    d->_started.assign(channels, nullptr);
    d->_views.assign(channels, nullptr);
    return d;
}

AudioDevice::~AudioDevice() {
    // Channels must be silent before the chunks they read are freed. The buffers in `_generated`
    // go later, with the members, after the chunks pointing into them.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* v : _views)
        if (v) Mix_FreeChunk(v);
    for (auto& [id, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::ChunkOf(const AudioClip& clip) {
    auto it = _chunks.find(clip.id());
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (clip.kind() == AudioClip::Kind::File) {
        chunk = Mix_LoadWAV(clip.path().c_str());
        if (!chunk)
            Debug::LogWarning("Audio clip '" + clip.name() + "' could not be decoded: " + Mix_GetError());
    } else if (_format == AUDIO_S16SYS && _channels > 0) {
        // Placeholders are made at the device's own rate, so nothing needs converting.
        size_t frames = static_cast<size_t>(clip.length() * _frequency);
        // The chunk made below points into this buffer without copying it. Growth of `_generated`
        // moves the inner vectors but leaves their storage in place, so those pointers hold. At
        // least one frame is made, and the zero fill is already silence.
        auto& pcm = _generated.emplace_back(std::max<size_t>(frames, 1) * _channels * sizeof(Sint16), 0);
        if (clip.kind() == AudioClip::Kind::Tone) {
            auto* out = reinterpret_cast<Sint16*>(pcm.data());
            // Phase advance per frame: 440 Hz at 48000 frames per second gives about 0.0576
            // radians, or some 109 frames a cycle.
            const double step = 2 * M_PI * clip.toneHz() / _frequency;
            const double amp = std::clamp(clip.toneAmplitude(), 0.0f, 1.0f) * 32767.0;
            for (size_t f = 0; f < frames; ++f) {
                auto s = static_cast<Sint16>(std::sin(step * static_cast<double>(f)) * amp);
                for (int c = 0; c < _channels; ++c) out[f * _channels + c] = s;
            }
        }
        chunk = Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()));
    }
    // Failures aren't stored, so the next Start of that clip tries again.
    if (chunk) _chunks[clip.id()] = chunk;
    return chunk;
}

double AudioDevice::LengthOf(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return -1;
    // The loaded data is already in the device's format, so its frame size applies: 288000 bytes /
    // 4 per stereo 16-bit frame / 48000 = 1.5 s.
    int frameBytes = SDL_AUDIO_BITSIZE(_format) / 8 * _channels;
    double length =
        frameBytes > 0 && _frequency > 0 ? static_cast<double>(chunk->alen) / frameBytes / _frequency : 0;
    Mix_FreeChunk(chunk);
    return length;
}

int AudioDevice::Start(const AudioClip& clip, double from, bool loop, float gain) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return -1;
    Mix_Chunk* view = nullptr;
    if (from > 0) {
        int frameBytes = SDL_AUDIO_BITSIZE(_format) / 8 * _channels;
        // Truncates to whole frames before scaling to bytes, so a view never begins inside a
        // frame: 0.5 s at 48000 with 4-byte frames is byte 96000.
        Uint32 offset = static_cast<Uint32>(from * _frequency) * frameBytes;
        if (offset >= chunk->alen) return -1;
        // The view shares the chunk's samples and owns only its small header, so the chunk must
        // outlive it.
        view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!view) return -1;
        loop = false;  // the source restarts it from the top when it wraps
    }
    int ch = Mix_PlayChannel(-1, view ? view : chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(_started.size())) {
        if (ch >= 0) Mix_HaltChannel(ch);
        if (view) Mix_FreeChunk(view);
        return -1;
    }
    // The channel already plays its new chunk, so the view left by its previous voice can go.
    if (_views[ch]) Mix_FreeChunk(_views[ch]);
    _views[ch] = view;
    _started[ch] = view ? view : chunk;
    // A channel keeps its volume from one voice to the next, so each start sets it. Gains above 1,
    // possible with a group above 0 dB, are capped; 0.5 becomes 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return ch;
}

bool AudioDevice::Owns(int h) const {
    return h >= 0 && h < static_cast<int>(_started.size()) && _started[h] && Mix_GetChunk(h) == _started[h];
}

void AudioDevice::Stop(int h) {
    if (!Owns(h)) return;
    Mix_HaltChannel(h);
    // With the record cleared, Owns refuses this handle until the channel is started again. Any
    // view stays until then or until the device closes.
    _started[h] = nullptr;
}

void AudioDevice::Pause(int h) {
    if (Owns(h)) Mix_Pause(h);
}

void AudioDevice::Resume(int h) {
    if (Owns(h)) Mix_Resume(h);
}

void AudioDevice::SetGain(int h, float gain) {
    if (Owns(h)) Mix_Volume(h, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// ---------------------------------------------------------------------------------------------------------
// The system

AudioSystem::AudioSystem() {
    if (!Application::isHeadless) OpenDevice();
}

AudioSystem::~AudioSystem() {
    // Sources can outlive the system; with the flag cleared, their destructors don't look for it.
    for (AudioSource* s : _playing) s->_tracked = false;
}

bool AudioSystem::OpenDevice() {
    if (_device) return true;
    std::string error;
    _device = AudioDevice::Open(error);
    // Later calls try again, but only the first failure is logged.
    if (!_device && !_triedDevice) Debug::LogWarning("No audio device (" + error + "); sounds play silently");
    _triedDevice = true;
    return _device != nullptr;
}

void AudioSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::DrainQueue || _playing.empty()) return;
    const double dt = Time::unscaledDeltaTime();
    for (size_t i = 0; i < _playing.size();) {
        AudioSource* s = _playing[i];
        if (s->Advance(dt)) {
            ++i;
            continue;
        }
        s->_tracked = false;
        // The last source takes the freed slot and `i` isn't raised, so it still gets its turn
        // this frame.
        _playing[i] = _playing.back();
        _playing.pop_back();
    }
}

void AudioSystem::Add(AudioSource* s) {
    // Does no duplicate check itself: Track calls it only when the flag is clear, which keeps a
    // source from advancing twice a frame.
    s->_tracked = true;
    _playing.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
    s->_tracked = false;
    auto it = std::find(_playing.begin(), _playing.end(), s);
    if (it == _playing.end()) return;
    *it = _playing.back();
    _playing.pop_back();
}

}  // namespace engine
