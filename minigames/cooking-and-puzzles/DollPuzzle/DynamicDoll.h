#pragma once
// A falling doll from the pool: it hangs on its side from the top hand, falls when dropped, and is judged
// at rest. Upright in the opening of the doll below, it is fitted into it; crooked there, or on the
// floor, it is a miss that a hand carries off (or, fallen into a hiding zone, that comes again at once).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/Doll.h"

namespace Games::DollPuzzle {

class DynamicDoll : public Doll, public engine::IPoolable {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _dropSfx;  // on the floor
    float _offset = 2.0f;                         // how far from the top hand it hangs

    bool IsPlaced() const { return _isPlaced; }
    bool IsGrounded() const { return _isGrounded; }
    bool IsHided() const { return _isHided; }
    engine::Rigidbody2D* Body() const { return _rigidbody.get(); }

    void Awake() override;
    void OnPlace(engine::Transform* parent, engine::Vector3 pos) override;
    void Drop();
    void Freeze();

    void OnSpawn() override;
    void OnDespawn() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Tween _delayedTween;
    bool _isHided = false;
    bool _isPlaced = false;
    bool _isGrounded = false;
};

}  // namespace Games::DollPuzzle
