#pragma once
// A cup: takes what a vessel pours into it, can pour itself once the bottle is empty, and at the end of a
// sub-level gets a straw and is drunk empty.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "minigames/cooking-and-puzzles/JuiceSort/Bottle.h"

namespace Games::JuiceSort {

class Cup : public Bottle {
public:
    // Set in the scene
    engine::Ref<engine::Transform> pourPoint;  // where a vessel pouring into it goes; the stream's top
    engine::Ref<engine::Transform> bottomPoint;
    engine::Ref<engine::Transform> _straw;
    engine::Vector3 _strawPos;
    engine::Vector3 _strawRot;
    engine::Vector3 _strawScale = engine::Vector3::one();
    std::shared_ptr<engine::AudioClip> _waterOutSfx;
    float _maxValue = 0.5f;

    bool IsFull() const { return _fillAmount >= _maxValue; }
    bool IsDrinked() const { return _isDrinked; }

    void Show() override;
    void OnFill(float fillAmount);
    void OnFilled(float amount);
    void OnDrink();
    void Focus() { SetSortingLayer("SelectedItem"); }
    void Defocus() { SetSortingLayer("DeselectedItem"); }

private:
    void Drain();

    engine::Sequence _strawSequence;
    bool _isDrinked = false;
};

}  // namespace Games::JuiceSort
