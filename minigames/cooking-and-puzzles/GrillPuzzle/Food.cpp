/*
 * Takes a pooled piece from raw to done, then to a plate or to burnt. One coroutine counts the
 * cooking time; picking the piece up stops it, and letting go looks for a collider underneath and
 * passes on to OnHold or OnDrop. Unless the food is served, both end in Settle, which restarts the
 * coroutine. _state and _currentTime survive the pause, so cooking resumes where it stopped. Meat
 * clears them once, on its first pickup when done, to cook a second time.
 */
#include "minigames/cooking-and-puzzles/GrillPuzzle/Food.h"

#include "core/AudioController.h"
#include "core/Utils.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Plate.h"

namespace Games::GrillPuzzle {

using engine::Vector3;

namespace {
constexpr float kSlideBack = 0.3f;
constexpr float kPickScale = 1.2f;

void Haptic(HapticType type) {
    if (AudioController* audio = AudioController::Instance()) audio->PlayHaptic(type);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

void Food::Awake() {
    SelectableBehaviour::Awake();
    _renderer = GetComponent<engine::SpriteRenderer>();
    _rigidbody = GetComponent<engine::Rigidbody2D>();
    _collider = GetComponent<engine::Collider2D>();
    _audioSource = GetComponent<engine::AudioSource>();
}

// Enabling a reused piece makes it raw again. _isStarted is not touched here; OnBurned clears it
// before despawning.
void Food::OnEnable() {
    SelectableBehaviour::OnEnable();
    ResetState();
}

// Without a renderer this is a zero-size box at the piece's position, so the test against the
// grill checks a single point.
engine::Bounds Food::Bounds() const {
    engine::SpriteRenderer* r = _renderer.get();
    return r ? r->bounds() : engine::Bounds(transform()->position(), Vector3::zero());
}

void Food::ShowSprite(size_t index) {
    engine::SpriteRenderer* r = _renderer.get();
    if (r && index < _sprites.size()) r->sprite = _sprites[index];
}

// Called at both the cooking and the done stage; the isPlaying check keeps the second call from
// restarting the sound.
void Food::StartSizzle() {
    if (engine::AudioSource* s = _audioSource.get(); s && !s->isPlaying()) s->Play();
}

void Food::StopSparkle() {
    SetActive(_cookedVfx, false);
}

void Food::ResetState() {
    _currentTime = 0;
    _state = State::None;
    ShowSprite(0);
    // The done pulse loops endlessly, so it has to be killed before the scale is set, or it would
    // overwrite it.
    _scaleTween.Kill();
    transform()->SetLocalScale(Vector3::one());
}

void Food::OnStart(engine::Transform* parent) {
    // The paw's tween calls this at both of its steps; the flag turns the second call into a
    // no-op.
    if (_isStarted) return;
    transform()->SetParent(parent, true);
    _isStarted = true;
    if (auto* c = _collider.get()) c->SetEnabled(true);
    if (auto* b = _rigidbody.get()) b->SetBodyType(engine::RigidbodyType2D::Dynamic);
    StartCooking();
}

void Food::StartCooking() {
    StopCoroutine(_cookingCo);
    _cookingCo = StartCoroutine(IECook());
}

engine::Routine Food::IECook() {
    // Food put back half cooked or done is past None, so it skips OnCook and just goes on
    // counting.
    if (_state == State::None) OnCook();
    for (;;) {
        // With 10 and 20 seconds, food lifted at 12 and put back burns after 8 more. This check
        // comes before the one for done and burns just Cooked food, so _grillDuration must stay
        // below _duration.
        if (_currentTime >= _duration) {
            if (_state == State::Cooked) OnBurned();
            co_return;
        }
        if (_state == State::Cooking && _currentTime >= _grillDuration) OnCooked();
        _currentTime += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame{};
    }
}

void Food::OnCook() {
    _state = State::Cooking;
    SetActive(_smokeVfx, true);
    StartSizzle();
}

void Food::OnCooked() {
    _state = State::Cooked;
    ShowSprite(1);
    SetActive(_smokeVfx, false);
    SetActive(_cookedVfx, true);
    StartSizzle();
    _scaleTween.Kill();
    _scaleTween = engine::DOScale(transform(), 1.1f, 0.5f)
                      .SetEase(engine::EaseType::InOutQuad)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetTarget(this);
}

void Food::OnBurned() {
    _state = State::Burned;
    // Burnt food can no longer be picked up. It lies there for 1 s, shrinks for 0.5 s and then
    // returns to the pool.
    if (auto* c = _collider.get()) c->SetEnabled(false);
    if (auto* b = _rigidbody.get()) b->SetBodyType(engine::RigidbodyType2D::Kinematic);
    ShowSprite(2);
    StopSparkle();
    if (auto* s = _audioSource.get()) s->Stop();
    _scaleTween.Kill();
    _scaleTween = engine::DOScale(transform(), 0.1f, 0.5f)
                      .SetEase(engine::EaseType::InQuad)
                      .SetDelay(1.0f)
                      .SetTarget(this)
                      .OnComplete([this] {
                          _isStarted = false;
                          engine::ObjectPool::Despawn(gameObject());
                      });
}

void Food::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    Games::Common::PlayKitSound(_selectSfx);
    if (auto* c = _collider.get()) c->SetEnabled(false);
    if (auto* r = _renderer.get()) r->SetSortingLayerName("SelectedItem");
    _moveTween.Kill();
    // Local position at pickup, the point a rejected drop slides back to.
    _currentPos = transform()->localPosition();
    // Done food is already pulsing through _scaleTween, so it keeps that tween and gets no pickup
    // scaling.
    if (_state != State::Cooked) {
        _scaleTween.Kill();
        _scaleTween = engine::DOScale(transform(), kPickScale, 0.3f).SetTarget(this);
    }
    if (auto* b = _rigidbody.get()) b->SetBodyType(engine::RigidbodyType2D::Kinematic);
    StopCoroutine(_cookingCo);
}

void Food::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (auto* r = _renderer.get()) r->SetSortingLayerName("Default");
    if (_state != State::Cooked) {
        _scaleTween.Kill();
        _scaleTween = engine::DOScale(transform(), 1.0f, 0.3f).SetTarget(this);
    }
    Vector3 p = transform()->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle({p.x, p.y}, _checkSize, _checkLayer);
    if (hit)
        OnHold(hit->transform());
    else
        OnDrop();
}

// Back on the grill's bars: it goes on cooking where it left off.
void Food::Settle(bool served) {
    if (auto* c = _collider.get()) c->SetEnabled(true);
    if (served) return;
    if (auto* b = _rigidbody.get()) b->SetBodyType(engine::RigidbodyType2D::Dynamic);
    StartCooking();
}

// The "Player" tag marks the grill. Unserved food stays where it was let go if its bounds lie
// inside the grill's, else it slides back. Any other collider takes done or already served food;
// raw food dropped there falls through to OnDrop.
void Food::OnHold(engine::Transform* parent) {
    const bool served = _state == State::Holded;
    if (parent->gameObject()->CompareTag("Player") && !served) {
        auto* grill = parent->GetComponent<engine::Collider2D>();
        if (grill && Utils::IsObjectInside(grill->bounds(), Bounds())) {
            Settle(false);
        } else {
            _moveTween =
                engine::DOLocalMove(transform(), _currentPos, kSlideBack).SetTarget(this).OnComplete([this] {
                    Settle(false);
                });
        }
        return;
    }
    if (!parent->gameObject()->CompareTag("Player") && (_state == State::Cooked || served)) {
        Games::Common::PlayKitSound(_holdSfx);
        Haptic(HapticType::Medium);
        _state = State::Holded;
        _scaleTween.Kill();
        _scaleTween = engine::DOPunchScale(transform(), {-0.1f, -0.1f, -0.1f}, 0.5f, 5, 1).SetTarget(this);
        StopSparkle();
        if (auto* s = _audioSource.get()) s->Stop();
        auto* plate = parent->GetComponent<Plate>();
        bool taken = plate && plate->CanAddFood(this);
        // Accepted food keeps its collider off; refused food gets it back and can be dragged
        // again, though its state is now Holded.
        if (auto* c = _collider.get()) c->SetEnabled(!taken);
        return;
    }
    OnDrop();
}

void Food::OnDrop() {
    Haptic(HapticType::Heavy);
    // Decided before the slide: served food gets just its collider back, while other food also
    // resumes cooking.
    const bool served = _state == State::Holded;
    _moveTween =
        engine::DOLocalMove(transform(), _currentPos, kSlideBack).SetTarget(this).OnComplete([this, served] {
            Settle(served);
        });
}

// The base runs first, while the state is still Cooked. Meat lifted at 12 s then drops to time 0
// and state None, so back on the grill it needs the full time again. _step lets a later pickup
// keep it done.
void Meat::OnSelected(engine::TouchController* select) {
    Food::OnSelected(select);
    if (_state != State::Cooked || _step != 0) return;
    ResetState();
    _step = 1;
    // ResetState leaves the effects alone, so the sparkle has to be switched off separately.
    StopSparkle();
    StopCoroutine(_turnCo);
    _turnCo = StartCoroutine(IETurn());
}

engine::Routine Meat::IETurn() {
    // Frames from index 3 on show the turn: with 8 sprites, five frames of 0.03 s, about 0.15 s.
    // With no such frames it goes straight to raw.
    for (size_t i = 3; i < _sprites.size(); ++i) {
        ShowSprite(i);
        co_await engine::WaitForSeconds(0.03f);
    }
    ShowSprite(0);
}

}  // namespace Games::GrillPuzzle
