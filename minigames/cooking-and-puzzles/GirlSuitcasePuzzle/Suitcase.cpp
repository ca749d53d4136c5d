/*
 * Counts the taps on the closed suitcase: the first three restart the shake, the fourth goes on to
 * Open. Open stops the shake, shows the cat and the effect, cross-fades the pictures and calls
 * onOpened, on which the controller lets the packed things out. Switching off _closedObj, which
 * carries the tap target, keeps later taps from opening it again.
 */
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/Suitcase.h"

#include "core/AudioController.h"
#include "engine/tween/RenderTweens.h"
#include "kit/SceneValue.h"

namespace Games::GirlSuitcasePuzzle {

namespace {
constexpr int kShakes = 3;
constexpr float kFadeTime = 0.5f;
}  // namespace

void Suitcase::Start() {
    // Without both pictures it still opens; only the cross-fade is missing.
    if (_suitcaseSpriteRenderers.size() != 2)
        Games::Common::ReportBadSceneValue(this,
                                           "_suitcaseSpriteRenderers needs the closed and the open picture");
    if (!_closedObj)
        Games::Common::ReportBadSceneValue(this, "_closedObj is not set: the suitcase opens on every tap");
}

void Suitcase::OnSelected() {
    ++_touchCount;
    if (_touchCount <= kShakes) {
        if (engine::TweenAnimation* shake = _tweenAnimation.get()) shake->DORestart();
        AudioController::Instance()->PlaySound(_touchSfx, 1.0f);
        return;
    }
    Open();
}

void Suitcase::Open() {
    AudioController::Instance()->PlaySound(_openSfx, 1.0f);
    if (engine::TweenAnimation* shake = _tweenAnimation.get()) shake->DOKill();
    if (engine::GameObject* cat = _cat.get()) cat->SetActive(true);
    if (engine::GameObject* effect = _openEffect.get()) effect->SetActive(true);
    if (engine::GameObject* closed = _closedObj.get()) closed->SetActive(false);
    for (size_t i = 0; i < _suitcaseSpriteRenderers.size() && i < 2; ++i)
        if (engine::SpriteRenderer* r = _suitcaseSpriteRenderers[i].get())
            engine::DOFade(r, i == 0 ? 0.0f : 1.0f, kFadeTime);
    // Comes last, so listeners find the cat shown and the tap target already off.
    onOpened();
}

}  // namespace Games::GirlSuitcasePuzzle
