#pragma once
// The duster: held, it tilts and grows a little; let go with the dust gone (its counter reads at most
// 0.01) it leaves to the right and reports onCompleted, otherwise it goes back to where it lay.
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::GirlDeskPuzzle {

class Duster : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::ChangeCounter> _changeCounter;  // watches the dust layer: the share of dust left
    engine::Ref<engine::SpriteRenderer> _renderer;

    engine::Event<> onCompleted;  // it has left the desk

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    void OnHide();
    void OnBack();

private:
    void SetLayer(const char* layer);

    engine::Sequence _sequence;
    engine::Vector3 _startPos;
};

}  // namespace Games::GirlDeskPuzzle
