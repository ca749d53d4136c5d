#pragma once
// One nesting doll: a bottom half with walls (its borders, solid once a doll is fitted) and a top half
// (its first collider's object), and a box collider on itself that is the opening the next doll falls
// into. Placed, it slides to its place in its parent, turns upright and tells the level.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace Games::DollPuzzle {

class DollPuzzleController;

class Doll : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> front;  // where its top half is put back
    engine::Vector3 childPos;              // local: where the next doll sits inside it
    int _level = 0;                        // 0 the biggest, 6 the smallest
    engine::Ref<engine::GameObject> _placeEffect;
    std::vector<engine::Ref<engine::Collider2D>> _colliders;  // [0]'s object is the top half
    std::vector<engine::Ref<engine::Collider2D>> _borders;

    int Level() const { return _level; }
    engine::Transform* Cover() const;
    // The top half's world position when the doll stood fitted.
    engine::Vector3 CoverPos() const { return _coverPos; }

    void Start() override;
    virtual void OnPlace(engine::Transform* parent, engine::Vector3 pos);

protected:
    engine::Ref<DollPuzzleController> _controller;
    engine::Vector3 _coverPos;
    engine::Sequence _placeSequence;
};

}  // namespace Games::DollPuzzle
