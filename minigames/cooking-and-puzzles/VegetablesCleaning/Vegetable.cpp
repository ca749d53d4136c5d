/*
 * Takes a vegetable through washing, peeling and cutting. OnWashed clears the dirt, OnBoard starts
 * listening to the peel's change counter, and OnPeeled allows the cut once enough is wiped.
 * OnCutted then drives the knife along the vegetable, hands the cut item and scraps to the level
 * controller and calls the knife back. _canCut is the gate the knife checks first.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Vegetable.h"

#include "core/Logger.h"
#include "engine/core/Format.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/ItemBox.h"
#include "kit/SelectableItem.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningController.h"

using namespace engine;

namespace Games::VegetablesCleaning {

namespace {
constexpr float kPeeled = 0.9f;
}  // namespace

void Vegetable::OnDisable() {
    // A cut stops with the vegetable; the finished cut switches it off from its own end.
    if (!_cut) _cuttingTween.Kill();
    Item::OnDisable();
}

void Vegetable::OnWashed() {
    // Set before the fade, not after it, so the sink box does not wash the vegetable a second time
    // meanwhile. It cannot be picked up until the dirt is gone.
    _isWashed = true;
    EnableSelectable(false, false);
    SpriteRenderer* dirt = _dirt.get();
    auto done = [this] {
        if (GameObject* fx = _cleaningEffect.get()) fx->SetActive(true);
        EnableSelectable(true, false);
    };
    if (!dirt) {
        done();
        return;
    }
    _washTween = DOFade(dirt, 0, 1.0f).OnComplete(done).SetTarget(this);
}

void Vegetable::OnBoard() {
    EnableSelectable(false, false);
    gameObject()->SetLayer(Layers::Define("Collectable"));
    ::PaintableTexture* cover = _cover.get();
    // With no peel to wipe off, it can be cut straight away.
    if (!cover) {
        _canCut = true;
        return;
    }
    _counter = cover->ChangeCounter();
    if (ChangeCounter* counter = _counter.get()) counter->OnUpdated.Add(this, &Vegetable::OnPeeled);
    if (engine::PaintableTexture* peel = cover->Paintable()) peel->group = _coverGroup;
}

void Vegetable::OnPeeled() {
    const ChangeCounter* counter = _counter.get();
    if (!counter || _peeled) return;
    float ratio = counter->Ratio();
    Logger::Log(Format("Progress: {0}", ratio));
    // A ratio of 0.85 keeps waiting; from 0.9 on the rest of the peel fades by itself.
    if (ratio < kPeeled) return;
    // Only the first pass: the peel's last strokes report again while it fades.
    _peeled = true;
    _cover->Fade(0.5f, 0.0f, [this] {
        if (GameObject* fx = _cleaningEffect.get()) fx->SetActive(true);
        if (::PaintableTexture* cover = _cover.get()) cover->gameObject()->SetActive(false);
        _canCut = true;
    });
}

void Vegetable::OnCutted(Common::DraggableTool* knife, std::function<void()> callback) {
    Transform* k = knife->transform();
    const Vector3 scale = k->localScale();
    const Vector3 p = transform()->position();
    float e = _collider ? _collider->bounds().extents.x : 0.5f;
    // Five points from the left edge to the right: centred on x = 2 with a half-width of 1 they
    // are 1, 1.5, 2, 2.5 and 3.
    _paths = {p - Vector3{e, 0, 0}, p - Vector3{e / 2, 0, 0}, p, p + Vector3{e / 2, 0, 0}, p + Vector3{e, 0, 0}};
    k->SetPosition(_paths.front());
    _canCut = false;
    _cuttingTween = DOPath(k, _paths, _cuttingDuration, PathType::Linear, PathMode::Full3D, 10)
                        .SetEase(EaseType::Linear)
                        .SetTarget(this);
    _cuttingTween.OnWaypointChange([this, k, scale](int index) {
        // The start point is no chop. At each later one the path pauses for 0.3 s while the knife
        // is squeezed to 90% of its height, then the saved scale is put back.
        if (index == 0) return;
        Common::PlayKitSound(_cuttingSfx);
        _cuttingTween.Pause();
        DOScaleY(k, scale.y * 0.9f, 0.3f).OnComplete([this, k, scale] {
            k->SetLocalScale(scale);
            _cuttingTween.Play();
        });
    });
    _cuttingTween.OnComplete([this, callback = std::move(callback)] {
        if (auto* level = dynamic_cast<VegetablesCleaningController*>(LevelController::Instance()))
            level->AddItem(_item.get(), _garbages);
        if (Common::ItemBox* box = currentBox.get()) box->RemoveItem(this);
        currentBox = nullptr;
        _isHolded = false;
        // Must come before SetActive(false): OnDisable reads it, and would otherwise kill the
        // tween whose completion is running.
        _cut = true;
        gameObject()->SetActive(false);
        if (callback) callback();
    });
}

}  // namespace Games::VegetablesCleaning
