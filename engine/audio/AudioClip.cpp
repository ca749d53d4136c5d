/*
 * Makes sound clips and keeps a table of them by name. A clip holds a description rather than
 * samples: its length, an id and either tone settings or a file path. Load is the involved part:
 * it tries several ways to learn a file's length and gives up with null only when all of them
 * fail. Making a clip does not register it; Find sees only what was passed to Register.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A static inside the function is built on first use, so clips can be registered even during
// static initialization.
std::map<std::string, std::shared_ptr<AudioClip>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}
int NextId() {
    static int next = 0;
    return ++next;
}
// Only s is lowered, so the suffix must be given in lower case: ".wav" also matches "A.WAV".
bool EndsWith(const std::string& s, const char* suffix) {
    std::string_view v(s), x(suffix);
    if (v.size() < x.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(v[v.size() - x.size() + i])) != x[i]) return false;
    return true;
}
}  // namespace

AudioClip::AudioClip(std::string name, Kind kind, double length)
    : _name(std::move(name)), _kind(kind), _length(length < 0 ? 0 : length), _id(NextId()) {}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, double seconds) {
    return std::make_shared<AudioClip>(std::move(name), Kind::Silence, seconds);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, double seconds, float hz, float amplitude) {
    auto clip = std::make_shared<AudioClip>(std::move(name), Kind::Tone, seconds);
    clip->_toneHz = hz;
    clip->_toneAmplitude = amplitude;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string name, const std::string& path, double knownLength) {
    // Negative means not known yet, and each later attempt runs only while it stays so.
    double length = -1;
    // An open device decodes any format it supports; otherwise WAV headers still give the length.
    if (Engine* e = Engine::current())
        if (AudioDevice* device = e->GetSystem<AudioSystem>().device()) length = device->LengthOf(path);
    if (length < 0 && EndsWith(path, ".wav")) {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
            // For 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz make 1 s.
            int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
            length =
                frameBytes > 0 && spec.freq > 0 ? static_cast<double>(bytes) / frameBytes / spec.freq : 0;
            SDL_FreeWAV(buffer);
        }
    }
    if (length < 0 && knownLength > 0) {
        // Opened only to prove that the file is there before the caller's length is believed.
        SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
        if (f) {
            SDL_RWclose(f);
            length = knownLength;
        }
    }
    if (length < 0) {
        Debug::LogWarning("Audio clip '" + name + "' could not be read from " + path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), Kind::File, length);
    clip->_path = path;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Register(std::shared_ptr<AudioClip> clip) {
    // Null passes straight through, so the result of Load can be handed in directly.
    if (clip) Registry()[clip->name()] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void AudioClip::ClearRegistry() {
    Registry().clear();
}

}  // namespace engine
