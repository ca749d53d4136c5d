#pragma once
// The whisk: held, it tilts, grows, hums and whips cream where it goes; released with the cream layer at
// least 90 percent covered it is put away and reports the cream done, otherwise it goes back to its place.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::BirthdayCake {

class Whipping : public engine::SelectableBehaviour {
public:
    static constexpr float kDoneRatio = 0.9f;

    // Set in the scene
    engine::Ref<engine::ChangeCounter> _counter;  // of the cream layer
    engine::Ref<engine::GameObject> _painter;     // the whisk's brush, on only while it is held
    engine::Vector3 _selectedRot;
    engine::Vector3 _hidePos;
    float _selectedSize = 1.2f;
    std::string _selectedLayer = "SelectedItem";
    std::string _deselectedLayer = "Default";

    engine::Event<> onCompleted;

    void Awake() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Sequence _sequence;
    engine::Vector3 _startPos;
};

}  // namespace Games::BirthdayCake
