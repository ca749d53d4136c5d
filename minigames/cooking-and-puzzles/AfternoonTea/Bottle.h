#pragma once
// The teapot: once the tea leaves are in, carrying its spout over the cup pours it, once; it then goes
// back to its place and can no longer be dragged.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"

namespace Games::Common {
class DragTranslate;
}

namespace Games::AfternoonTea {

class Cup;

class Bottle : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _checkPoint;  // the spout
    int _layerMask = 0;                          // the cup's layer
    engine::Ref<engine::GameObject> _tea;        // the tea inside, once the leaves are in
    engine::Ref<engine::GameObject> _water;      // the stream while pouring
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::TweenAnimation> _bottleTween;  // played when the leaves go in

    bool IsPouring() const { return _isPouring; }
    bool HasTea() const { return _hasTea; }

    void Awake() override;
    void Start() override;
    // Wired to the teapot's selection and drag.
    void OnSelected();
    void OnDeselected();
    void OnDrag();
    void Pour(Cup* cup);
    void UpdateVisual();

private:
    void Release();

    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<Common::DragTranslate> _draggable;
    engine::Vector3 _startPos;
    engine::Sequence _sequence;
    bool _isPouring = false;
    bool _hasTea = false;
};

}  // namespace Games::AfternoonTea
