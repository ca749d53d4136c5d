#pragma once
// The sixth part: the jar the ladle fills, and the ladle, which pours its jam once into the jar it is let
// go over.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"

namespace Games::PeachJamMaking {

class JarBox : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _cover;  // the jar's glass, drawn over the jam while it fills
    engine::Ref<engine::Transform> _water;       // the jam inside, hidden and flat until filled
    engine::SceneEvent<> _onFilled;

    bool IsFilled() const { return _isFilled; }
    void OnPour(float duration);

private:
    engine::Tween _fill;
    bool _isFilled = false;
};

class Pourer : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _water;  // the jam in the ladle
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::GameObject> _waterEffect;  // the stream while it pours
    int _targetLayer = 0;
    engine::Vector3 _pourPos, _pourRot;  // local pose over the jar
    engine::Vector3 _waterSize;          // the ladle's jam once poured
    float _selectedSize = 1.1f;
    float _pourDuration = 1.5f;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::SortingGroup> _sortingGroup;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Routine IEPour(engine::Ref<JarBox> jar);
    void Back();

    engine::Vector3 _startPos;
    engine::Sequence _sequence;
};

}  // namespace Games::PeachJamMaking
