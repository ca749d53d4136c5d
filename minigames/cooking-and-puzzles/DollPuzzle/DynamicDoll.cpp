/*
 * Carries one pooled doll from hanging to verdict. Drop hands it to physics, then two callbacks
 * race to judge it: OnTriggerStay2D while it touches a doll's opening, OnCollisionEnter2D when it
 * hits the floor. Whichever acts first sets _isPlaced or _isGrounded, and both callbacks check
 * these flags, so a doll gets one verdict per spawn. A miss waits on _delayedTween before the
 * controller hears of it, and OnDespawn clears all of this for the next use.
 */
#include "minigames/cooking-and-puzzles/DollPuzzle/DynamicDoll.h"

#include "core/AudioController.h"
#include "core/Logger.h"
#include "engine/core/Format.h"
#include "engine/physics/Collision2D.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleController.h"

using namespace engine;

namespace Games::DollPuzzle {

namespace {
constexpr float kJudgeDelay = 3.0f;  // unscaled: a miss lies still this long before it is taken
// Cosine of the tilt from vertical, so the limit is about 25.8 degrees: a doll tilted 20 gives
// 0.94 and passes, one tilted 30 gives 0.87 and misses.
constexpr float kUpright = 0.9f;

void Play(const std::shared_ptr<AudioClip>& clip) {
    if (AudioController* audio = AudioController::Instance(); audio && clip) audio->PlaySound(clip, 1.0f);
}
}  // namespace

void DynamicDoll::Awake() {
    _rigidbody = GetComponent<Rigidbody2D>();
}

// Swaps the collider sets and makes the body kinematic, so gravity no longer pulls the doll off
// the place the base class gives it.
void DynamicDoll::OnPlace(Transform* parent, Vector3 pos) {
    for (const auto& b : _borders)
        if (Collider2D* c = b.get()) c->SetEnabled(true);
    for (const auto& c : _colliders)
        if (Collider2D* collider = c.get()) collider->SetEnabled(false);
    if (Rigidbody2D* body = _rigidbody.get()) body->SetBodyType(RigidbodyType2D::Kinematic);
    Doll::OnPlace(parent, pos);
}

void DynamicDoll::Drop() {
    transform()->SetParent(nullptr, true);
    if (Rigidbody2D* body = _rigidbody.get()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

void DynamicDoll::Freeze() {
    if (AudioController* audio = AudioController::Instance()) audio->PlayHaptic(HapticType::Medium);
    if (Rigidbody2D* body = _rigidbody.get()) {
        // A kinematic body still moves by its velocity, so both speeds are zeroed or the doll
        // would drift on.
        body->SetAngularVelocity(0);
        body->SetVelocity(Vector2::zero());
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
}

// Position and angle are relative to the parent. With an offset of 2 the doll sits at x = -2, and
// the -90 turn points its top along +x, back towards the parent's origin.
void DynamicDoll::OnSpawn() {
    transform()->SetLocalPosition({-_offset, 0, 0});
    transform()->SetLocalEulerAngles({0, 0, -90});
}

void DynamicDoll::OnDespawn() {
    // A judgement still pending would otherwise fire on the doll after it went back to the pool.
    _delayedTween.Kill();
    _isHided = false;
    _isPlaced = false;
    _isGrounded = false;
}

void DynamicDoll::OnTriggerStay2D(Collider2D* other) {
    if (_isPlaced || !other) return;
    if (other->gameObject()->CompareTag("Respawn")) {
        Vector3 p = transform()->position();
        // Comes before the _isGrounded check, so a doll already on the floor can still be marked
        // while its delay runs; the floor callback reads the flag only when the delay ends.
        if (other->bounds().Contains2D(p)) _isHided = true;
        return;
    }
    if (!other->gameObject()->CompareTag("Player") || _isGrounded) return;
    Rigidbody2D* body = _rigidbody.get();
    // A doll faster than 1e-5 units a second is left alone; this callback repeats while the
    // colliders touch, so it is judged in a later step.
    if (!body || body->velocity().sqrMagnitude() >= 1e-10f) return;
    const float up = Vector3::Dot(transform()->up(), Vector3::up());
    Logger::Log(Format("{0}:{1}", gameObject()->name(), up));
    Doll* below = other->GetComponent<Doll>();
    if (up > kUpright && below) {
        // Closes the opening just filled, so the next doll cannot be judged against it.
        if (auto* opening = below->GetComponent<BoxCollider2D>()) opening->SetEnabled(false);
        _isPlaced = true;
        _delayedTween.Kill();
        OnPlace(below->transform(), below->childPos);
        return;
    }
    _isGrounded = true;
    _delayedTween = DelayedCall(kJudgeDelay, [this] {
                        Freeze();
                        if (DollPuzzleController* c = _controller.get()) c->OnDollDropped(this);
                    }).SetTarget(this);
}

void DynamicDoll::OnCollisionEnter2D(const Collision2D& collision) {
    if (_isPlaced || _isGrounded || !collision.collider) return;
    if (!collision.collider->gameObject()->CompareTag("Finish")) return;
    _isGrounded = true;
    Play(_dropSfx);
    _delayedTween = DelayedCall(kJudgeDelay, [this] {
                        Freeze();
                        DollPuzzleController* c = _controller.get();
                        if (_isHided) {
                            // Levels count from 1 and the argument from 0: a lost level 1 doll
                            // asks for 0.
                            if (c) c->SpawnDoll(_level - 1);
                            ObjectPool::Despawn(this);
                        } else if (c) {
                            c->OnDollDropped(this);
                        }
                    }).SetTarget(this);
}

}  // namespace Games::DollPuzzle
