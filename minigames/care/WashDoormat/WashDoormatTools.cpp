/*
 * Equips the doormat's tools and puddle for each wash cycle. An index picks the hose colour, foam
 * stamp or water sprite from lists set in the scene, and an index outside its list leaves the
 * current look alone. The scrubber's spin runs from Activate to Deactivate, while the puddle grows
 * through Overflow and resets itself at the end of Fade.
 */
#include "minigames/care/WashDoormat/WashDoormatTools.h"

#include "engine/core/Log.h"
#include "engine/paint/Painter.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::WashDoormat {

using engine::Painter;

namespace {

// The brushes of a painter object: the painter itself and any on its children.
std::vector<Painter*> Brushes(const engine::Ref<engine::GameObject>& painter) {
    // An empty reference gives an empty list, so the loops over brushes simply do nothing.
    engine::GameObject* go = painter.get();
    return go ? go->GetComponentsInChildren<Painter>(true) : std::vector<Painter*>{};
}

}  // namespace

void WaterPipe::UpdatePaintColor(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _wetColors.size() || _painters.empty()) return;
    for (Painter* p : Brushes(_painters.front())) p->SetColor(_wetColors[static_cast<size_t>(index)]);
}

void ScrubberTool::Activate() {
    CleaningTool::Activate();
    // The spin loops without end, so an earlier one is killed first; otherwise a second Activate
    // would leave two tweens turning the same brush.
    _rotateTween.Kill();
    if (engine::Transform* r = _rotator.get())
        _rotateTween = engine::DOLocalRotate(r, {0, 0, -360}, 0.5f, engine::RotateMode::FastBeyond360)
                           .SetEase(engine::EaseType::Linear)
                           .SetLoops(-1, engine::LoopType::Incremental);
}

void ScrubberTool::Deactivate() {
    CleaningTool::Deactivate();
    _rotateTween.Kill();
}

void ScrubberTool::UpdatePaintTexture(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _foamTextures.size() || _painters.empty()) {
        // The same message covers an empty painter list, so a valid index can be logged here too.
        engine::Debug::LogError("ScrubberTool: no foam stamp " + std::to_string(index), this);
        return;
    }
    for (Painter* p : Brushes(_painters.front())) p->SetDecal(_foamTextures[static_cast<size_t>(index)]);
}

void Water::Awake() {
    _renderer = GetComponent<engine::SpriteRenderer>();
}

void Water::Overflow(float percent) {
    // 50 gives a scale of 0.5. Nothing clamps the value, so 120 would give 1.2.
    float s = percent / 100.0f;
    transform()->SetLocalScale({s, s, 1});
}

void Water::Fade(float duration, std::function<void()> callback) {
    engine::SpriteRenderer* r = _renderer.get();
    if (!r) {
        // With nothing to fade, the callback still runs, at once, so a caller waiting for it can
        // go on.
        if (callback) callback();
        return;
    }
    engine::DOFade(r, 0, duration).SetTarget(this).OnComplete([this, callback = std::move(callback)] {
        // The reset comes before the callback, so the callback finds the puddle already opaque,
        // shrunk and switched off, and may show it again.
        if (engine::SpriteRenderer* renderer = _renderer.get()) renderer->color = engine::Color::white();
        transform()->SetLocalScale({0, 0, 1});
        gameObject()->SetActive(false);
        if (callback) callback();
    });
}

void Water::UpdateTexture(int index) {
    engine::SpriteRenderer* r = _renderer.get();
    if (r && index >= 0 && static_cast<size_t>(index) < _sprites.size()) r->sprite = _sprites[static_cast<size_t>(index)];
}

}  // namespace Games::WashDoormat
