#pragma once
// A source on an object: one clip played with Play (the source's position, `time`, is readable and
// settable) plus any number of overlapping one-shots. Playback runs on real time: the time scale never
// slows it. Positions advance whether or not a device plays the sound, so `isPlaying` ends with the clip.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// A sound source.
class AudioSource : public Component {
public:
    // Set in the scene
    float volume = 1.0f;  // 0-1
    bool loop = false;    // the clip starts again at its end
    // Muted sources go on advancing.
    bool mute = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;  // the group it plays through, or none

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }  // the clip Play plays
    // Changing the clip stops the current playback.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From `time` when stopped (0 unless set), from where it was when paused, from the start when playing.
    void Play();
    // Plays another clip over it, once.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot; `time` goes back to 0.
    void Stop();
    void Pause();                              // holds the clip where it is
    void UnPause();                            // goes on from there
    bool isPlaying() const;                    // the clip or a one-shot plays
    bool isPaused() const { return _paused; }  // paused

    // Seconds into the clip; set before Play, playback starts there. Clamped to the clip's length.
    double time() const { return _position; }
    void SetTime(double seconds);  // moves the clip's position

    // What a listener would hear of the clip now: volume × group gain, 0 when muted.
    float audibleVolume() const;
    int oneShotCount() const { return static_cast<int>(_shots.size()); }  // one-shots still playing

    void OnDisable() override;  // stops everything

private:
    friend class AudioSystem;
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float scale = 1;
        bool loop = false;  // the device loops it by itself
        int handle = -1;    // the device's voice, -1 when silent
        float sentGain = -1;
    };
    // Advances by `dt` real seconds; false once nothing is left playing.
    bool Advance(double dt);
    void StartMain(double from);
    void StopVoice(Voice& v);
    void PushGain(Voice& v);
    void Track();

    std::shared_ptr<AudioClip> _clip;
    bool _playing = false;  // the clip, not the one-shots
    bool _paused = false;
    double _position = 0;
    Voice _main;
    std::vector<Voice> _shots;
    bool _tracked = false;
};

}  // namespace engine
