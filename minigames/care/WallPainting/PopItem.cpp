/*
 * Runs a pop-up of pieces that burst as the pointer is dragged over them. Show grows it and opens
 * it to input, Update pops pieces and checks for the last one, and Complete shrinks it away and
 * fires onCompleted. A press outside hides it through onHided instead, with popped pieces staying
 * popped.
 */
#include "minigames/care/WallPainting/PopItem.h"

#include <algorithm>

#include "core/AudioController.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"

namespace Games::WallPainting {

namespace {

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && AudioController::HasInstance()) AudioController::Instance()->PlaySound(clip, 1, 0);
}

}  // namespace

void PopPiece::OnPopped() {
    _isPopped = true;
    gameObject()->SetActive(false);
}

void PopItem::Start() {
    Component::Start();
    _camera = engine::Camera::main();
    _pieces.clear();
    // Pieces inactive at the start are left out; they cannot be hit, so listing them would keep
    // AllPopped false for good.
    for (PopPiece* piece : GetComponentsInChildren<PopPiece>())
        if (piece->gameObject()->activeInHierarchy()) _pieces.push_back(piece);
}

void PopItem::Show() {
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    t->SetLocalScale(engine::Vector3::zero());
    _tween.Kill();
    // Input opens only when the growth ends, half a second in, since Update waits for _isReady.
    _tween = engine::DOScale(t, 1.0f, 0.5f)
                 .SetEase(engine::EaseType::OutQuad)
                 .OnComplete([this] { _isReady = true; })
                 .SetTarget(this);
    Play(_showSfx);
}

engine::Vector2 PopItem::PointerWorld() const {
    engine::Vector3 w = _camera->ScreenToWorldPoint(engine::Input::mousePosition());
    return {w.x, w.y};
}

bool PopItem::AllPopped() const {
    // A piece that no longer exists counts as popped, so losing one cannot block completion.
    return std::all_of(_pieces.begin(), _pieces.end(),
                       [](const engine::Ref<PopPiece>& p) { return !p || p->IsPopped(); });
}

void PopItem::Update() {
    if (!_isReady || _isCompleted || !_camera) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        // The press itself pops nothing: it only tells whether the player pressed outside.
        if (!engine::Physics2D::Raycast(PointerWorld(), engine::Vector2::zero(), engine::Physics2D::kUnlimited,
                                        _layerMask))
            Hide();
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    // A ray of zero direction tests just the point under the pointer. It yields one hit, so at
    // most one piece pops per frame.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(PointerWorld(), engine::Vector2::zero(),
                                                          engine::Physics2D::kUnlimited, _targetLayer);
    if (!hit) return;
    auto* piece = hit.collider->GetComponent<PopPiece>();
    if (!piece) return;
    Play(_popSfx);
    // The position is taken before OnPopped deactivates the piece, so the effect appears where it
    // was.
    engine::Vector3 at = hit.transform()->position();
    piece->OnPopped();
    if (_popVfx.valid()) engine::ObjectPool::Spawn(_popVfx, at, engine::Quaternion::identity());
    // Half a second of delay and half a second of shrinking put onCompleted about one second after
    // the last pop.
    if (AllPopped()) engine::DelayedCall(0.5f, [this] { Complete(); }, false).SetTarget(this);
}

void PopItem::Hide() {
    _isReady = false;
    gameObject()->SetActive(false);
    onHided.Invoke();
}

void PopItem::Complete() {
    // Set before the shrinking starts, so Update ignores the pointer while the pop-up closes.
    _isCompleted = true;
    _tween.Kill();
    _tween = engine::DOScale(transform(), 0.0f, 0.5f)
                 .SetEase(engine::EaseType::InQuad)
                 .OnComplete([this] {
                     gameObject()->SetActive(false);
                     onCompleted.Invoke();
                 })
                 .SetTarget(this);
}

}  // namespace Games::WallPainting
