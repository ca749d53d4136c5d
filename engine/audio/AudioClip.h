#pragma once
// Sound clips by name. A clip always knows its length, so the silent backend can keep time without a
// device. Placeholders are generated (silence or a tone); files are read through SDL2_mixer.
#include <memory>
#include <string>

namespace engine {

// One named sound.
class AudioClip {
public:
    enum class Kind { Silence, Tone, File };  // generated silence, a generated tone, or a file

    const std::string& name() const { return _name; }       // the name the game finds it by
    double length() const { return _length; }               // seconds
    Kind kind() const { return _kind; }                     // where its sound comes from
    float toneHz() const { return _toneHz; }                // tones: the pitch
    float toneAmplitude() const { return _toneAmplitude; }  // tones: 0-1 loudness
    const std::string& path() const { return _path; }       // files: where it is read from
    // Never reused, so a backend can cache decoded data by it.
    int id() const { return _id; }

    // A silent clip of `seconds`.
    static std::shared_ptr<AudioClip> Silence(std::string name, double seconds);
    // A sine tone of `seconds` at `hz`.
    static std::shared_ptr<AudioClip> Tone(std::string name, double seconds, float hz,
                                           float amplitude = 0.2f);
    // A WAV or OGG file. Without a device only WAV lengths can be read; other files take `knownLength`.
    // Null with a warning when the file can't be read.
    static std::shared_ptr<AudioClip> Load(std::string name, const std::string& path, double knownLength = 0);

    // The clip table the game looks names up in; a clip of the same name replaces the old one.
    static std::shared_ptr<AudioClip> Register(std::shared_ptr<AudioClip> clip);
    // Null when no clip has that name.
    static std::shared_ptr<AudioClip> Find(const std::string& name);
    static void ClearRegistry();  // forgets every registered clip

    // A clip without sound data (use the makers above).
    AudioClip(std::string name, Kind kind, double length);

private:
    std::string _name;
    Kind _kind;
    double _length;
    float _toneHz = 0, _toneAmplitude = 0;
    std::string _path;
    int _id;
};

}  // namespace engine
