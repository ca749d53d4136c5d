/*
 * Lifts a tool while it is held and brings it home on release, where the covered share of the
 * layer decides whether the job is finished. Both handlers rebuild _sequence and let a virtual
 * hook join its turn, so the spoon tilts while a tool without hooks only scales and moves.
 * Complete then fills the layer, switches the brush off and tells the listeners.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/SpreadTool.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/tween/TransformTweens.h"

namespace Games::PizzaMaking {

void SpreadTool::Start() {
    Component::Start();
    _renderer = GetComponent<engine::SpriteRenderer>();
    _startPos = transform()->localPosition();
}

void SpreadTool::OnSelect() {
    if (_renderer) _renderer->SetSortingLayerName("SelectedItem");
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    JoinSelectTurn(_sequence);
    _sequence.Join(engine::DOScale(transform(), 1.2f, 0.5f));
}

void SpreadTool::OnDeselect() {
    if (_renderer) _renderer->SetSortingLayerName("DeselectedItem");
    engine::Transform* t = transform();
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOScale(t, 1.0f, 0.5f)).Join(engine::DOLocalMove(t, _startPos, 0.5f));
    JoinDeselectTurn(_sequence);
    // Coverage is read only here, so a layer that passes 90 percent in mid-stroke still waits for
    // the release.
    if (!_isDone && _changeCounter && _changeCounter->Ratio() >= kCompleteRatio) Complete();
}

void SpreadTool::Complete() {
    // Set before the event is raised, so a listener that asks IsDone gets true.
    _isDone = true;
    // The layer shows whole, not the strokes that got it to 90 percent.
    engine::PaintableTexture* layer = _changeCounter->paintable
                                          ? _changeCounter->paintable.get()
                                          : _changeCounter->GetComponent<engine::PaintableTexture>();
    if (layer) layer->Replace(layer->baseTexture, engine::Color::white());
    if (_painter) _painter->SetActive(false);
    onCompleted.Invoke();
}

void Spoon::JoinSelectTurn(engine::Sequence& sequence) {
    sequence.Join(engine::DOLocalRotate(transform(), {0, 0, _selectedAngle}, 0.5f));
}

// Turns to zero and not to a remembered angle, so the spoon's resting pose has to be unrotated.
void Spoon::JoinDeselectTurn(engine::Sequence& sequence) {
    sequence.Join(engine::DOLocalRotate(transform(), {0, 0, 0}, 0.5f));
}

void Cheese::ActivePainter() {
    if (_painter) _painter->SetActive(true);
}

}  // namespace Games::PizzaMaking
