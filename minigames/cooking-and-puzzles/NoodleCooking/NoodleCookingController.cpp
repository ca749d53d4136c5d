/*
 * Gates the boil, swaps the stages and ends the level. The cups raise the water count, and a
 * switch tap checks it together with the plug before starting one tween sequence whose end
 * launches IETransition. In the second stage the noodle box's onCompleted leads to the win after a
 * short delay.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleCookingController.h"

#include "core/GameController.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::NoodleCooking {

namespace {
constexpr int kCupsToBoil = 2;
constexpr float kLidRattleHeight = 3.6f;
constexpr int kLidRattles = 30;
}  // namespace

void NoodleCookingController::OnEnable() {
    LevelController::OnEnable();
    if (NoodleBox* box = _noodleBox.get())
        box->onCompleted.Add(this, &NoodleCookingController::OnNoodleCompleted);
}

void NoodleCookingController::OnDisable() {
    if (NoodleBox* box = _noodleBox.get())
        box->onCompleted.Remove(this, &NoodleCookingController::OnNoodleCompleted);
    LevelController::OnDisable();
}

void NoodleCookingController::OnSwitchSelected() {
    Plug* plug = _plug.get();
    // A tap that comes too early changes nothing and can be repeated; _isBoiling is never cleared,
    // so the boil starts once.
    if (_isBoiling || _waterCount < kCupsToBoil || !plug || !plug->IsPlugged()) return;
    Common::PlayKitSound(_switchSfx);
    _isBoiling = true;
    if (GameObject* effect = _boilingEffect.get()) effect->SetActive(true);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (SpriteRenderer* light = _switchOnSR.get()) _sequence.Insert(0, DOFade(light, 1, 0.5f));
    Transform* lid = _lib.get();
    if (lid) _sequence.Insert(0, DOLocalRotate(lid, {0, 0, 0}, 0.5f));
    _sequence.AppendInterval(0.5f);
    // Thirty passes of 0.1 s last 3 s, and the even count brings the lid back to its starting
    // height. With the 1 s before it, the boil ends 4 s after the tap.
    if (lid)
        _sequence.Append(DOLocalMoveY(lid, kLidRattleHeight, 0.1f).SetLoops(kLidRattles, LoopType::Yoyo));
    _sequence.OnComplete([this] { StartCoroutine(IETransition()); });
}

Routine NoodleCookingController::IETransition() {
    co_await WaitForSeconds(0.5f);
    Image* fade = _fadeImage.get();
    if (fade) {
        fade->SetEnabled(true);
        co_await DOFade(fade, 1, 0.5f).SetEase(EaseType::InQuad).ToWait();
    }
    // Swapped while the screen is covered; without a fade image the swap simply follows the 0.5 s
    // wait.
    if (GameObject* first = _firstStep.get()) first->SetActive(false);
    if (GameObject* second = _secondStep.get()) second->SetActive(true);
    // Fetched again, since the image may be gone after the wait.
    fade = _fadeImage.get();
    if (fade) {
        co_await DOFade(fade, 0, 0.5f).SetEase(EaseType::OutQuad).ToWait();
        if (Image* still = _fadeImage.get()) still->SetEnabled(false);
    }
}

void NoodleCookingController::OnNoodleCompleted() {
    // Leaves time for the kettle's way back, two tweens of 0.5 s that StopPour has just begun.
    DelayedCall(1.5f, [] { GameController::Instance()->GameWin(); }).SetTarget(this);
}

}  // namespace Games::NoodleCooking
