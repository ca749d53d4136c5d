#pragma once
// A piece of rubbish in the refrigerator: dropped on the bin it goes; dropped anywhere else it shrinks
// back and, when set so, returns to where it lay.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::RefrigeratorCleaning {

class TrashItem : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx, _adaptSfx;
    bool _backWhenDeselected = true;
    std::string _deselectedSortingLayer = "DeselectedItem";
    std::string _selectedSortingLayer = "SelectedItem";
    int _targetLayer = 0;  // layer mask of the bin
    float _animSelectDuration = 0.3f;
    float _animBackDuration = 0.3f;

    bool IsRemoved() const { return _isRemoved; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    void EnableSelectable(bool enabled);

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Sequence _sequence;
    engine::Vector3 _startPos;
    bool _isRemoved = false;
};

}  // namespace Games::RefrigeratorCleaning
