/*
 * Keeps each sound's position by adding frame time in Advance and treats the device as an optional
 * follower: without one, handles stay -1 and the timing is the same. Play builds the main voice
 * through StartMain, PlayOneShot appends to `_shots`, and Track puts the source in the
 * AudioSystem's list, which calls Advance until it returns false. Pause and Stop take the source
 * out of that list themselves. `_position` is the time callers see, and Advance copies
 * `_main.position` into it while the clip plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
AudioDevice* Device() {
    Engine* e = Engine::current();
    return e ? e->GetSystem<AudioSystem>().device() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() {
    if (!_tracked) return;
    if (Engine* e = Engine::current())
        if (AudioSystem* s = e->FindSystem<AudioSystem>()) s->Remove(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    if (_playing) StopVoice(_main);
    _playing = false;
    _position = 0;
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can't play a disabled audio source", this);
        return;
    }
    if (_paused) {
        // A paused clip just resumes. If only one-shots were paused, the clip isn't playing and
        // the code goes on to a normal start.
        UnPause();
        if (_playing) return;
    }
    if (!_clip) {
        Debug::LogWarning("The audio source has no clip to play", this);
        return;
    }
    double from = _position;
    if (_playing) {
        StopVoice(_main);
        from = 0;
    }
    StartMain(from);
}

void AudioSource::StartMain(double from) {
    // This drops the old handle, so a voice still sounding must be stopped first, as Play does.
    // The voice's `loop` is true only when starting from 0, because the device can't loop a clip
    // begun part-way.
    _main = Voice{_clip, from, 1.0f, loop && from <= 0};
    _playing = true;
    _position = from;
    if (AudioDevice* d = Device()) {
        _main.handle = d->Start(*_clip, from, loop, audibleVolume());
        _main.sentGain = audibleVolume();
    }
    Track();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can't play a disabled audio source", this);
        return;
    }
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with no clip", this);
        return;
    }
    Voice& v = _shots.emplace_back(Voice{clip, 0.0, volumeScale, false});
    if (AudioDevice* d = Device()) {
        v.sentGain = audibleVolume() * volumeScale;
        v.handle = d->Start(*clip, 0, false, v.sentGain);
    }
    // A paused source stays out of the list; UnPause adds it.
    if (!_paused) Track();
}

void AudioSource::Stop() {
    if (_playing) StopVoice(_main);
    for (Voice& v : _shots) StopVoice(v);
    _shots.clear();
    _playing = false;
    _paused = false;
    _position = 0;
    if (_tracked) Engine::Get().GetSystem<AudioSystem>().Remove(this);
}

void AudioSource::Pause() {
    if (_paused || !isPlaying()) return;
    _paused = true;
    if (AudioDevice* d = Device()) {
        if (_playing) d->Pause(_main.handle);
        for (Voice& v : _shots) d->Pause(v.handle);
    }
    if (_tracked) Engine::Get().GetSystem<AudioSystem>().Remove(this);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (AudioDevice* d = Device()) {
        if (_playing) d->Resume(_main.handle);
        for (Voice& v : _shots) d->Resume(v.handle);
    }
    // SetClip may have dropped the clip during the pause, leaving nothing to advance.
    if (_playing || !_shots.empty()) Track();
}

bool AudioSource::isPlaying() const {
    return !_paused && (_playing || !_shots.empty());
}

void AudioSource::SetTime(double seconds) {
    double length = _clip ? _clip->length() : 0;
    // Without a clip the length is 0, and so is the result. NaN and infinity also become 0, not
    // the end of the clip.
    _position = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, length);
    if (!_playing) return;
    _main.position = _position;
    if (AudioDevice* d = Device()) {
        d->Stop(_main.handle);
        _main.loop = loop && _position <= 0;
        _main.handle = d->Start(*_clip, _position, loop, audibleVolume());
        // The replacement voice starts running, so a paused source has to hold it again.
        if (_paused) d->Pause(_main.handle);
    }
}

float AudioSource::audibleVolume() const {
    if (mute) return 0.0f;
    float v = std::clamp(volume, 0.0f, 1.0f);
    return outputAudioMixerGroup ? v * outputAudioMixerGroup->gain() : v;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::StopVoice(Voice& v) {
    if (v.handle >= 0)
        if (AudioDevice* d = Device()) d->Stop(v.handle);
    v.handle = -1;
}

void AudioSource::PushGain(Voice& v) {
    if (v.handle < 0) return;
    float g = audibleVolume() * v.scale;
    // The device is called only when volume, mute or the group has changed the result since the
    // last send.
    if (g == v.sentGain) return;
    v.sentGain = g;
    if (AudioDevice* d = Device()) d->SetGain(v.handle, g);
}

void AudioSource::Track() {
    if (_tracked) return;
    Engine::Get().GetSystem<AudioSystem>().Add(this);
}

bool AudioSource::Advance(double dt) {
    if (_paused) return false;
    if (_playing) {
        double length = _main.clip->length();
        _main.position += dt;
        if (_main.position >= length) {
            // A clip of length 0 ends here even when looping, since fmod by 0 would make the
            // position NaN.
            if (loop && length > 0) {
                // Also right when a frame outlasts the clip: 0.25 s into a 0.1 s clip becomes
                // 0.05.
                _main.position = std::fmod(_main.position, length);
                // A voice started part-way plays to the end once; the device loops it from the start.
                if (_main.handle >= 0 && !_main.loop)
                    if (AudioDevice* d = Device()) {
                        d->Stop(_main.handle);
                        _main.loop = _main.position == 0;
                        _main.handle = d->Start(*_main.clip, _main.position, true, audibleVolume());
                    }
            } else {
                // Needed when `loop` was turned off mid-turn: the device would otherwise go on
                // looping the voice.
                StopVoice(_main);
                _playing = false;
                _main.position = 0;
            }
        }
        _position = _main.position;
        PushGain(_main);
    }
    for (size_t i = 0; i < _shots.size();) {
        Voice& v = _shots[i];
        v.position += dt;
        if (v.position >= v.clip->length()) {
            StopVoice(v);
            // The last shot fills the gap and `i` stays put so that it is advanced too; order
            // isn't kept. The check avoids moving an element onto itself.
            if (i + 1 != _shots.size()) v = std::move(_shots.back());
            _shots.pop_back();
            continue;
        }
        PushGain(v);
        ++i;
    }
    return _playing || !_shots.empty();
}

}  // namespace engine
