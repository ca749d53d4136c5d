/*
 * Runs the steps one at a time and ends the level. Start shows the first step; each NextStep call
 * raises the index and starts either the fade that swaps two steps or the closing flash and win.
 * Both routines use the same fade image, switching it on for their effect and off afterwards.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/MakeHamburgerController.h"

#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/ui/UITweens.h"
#include "engine/tween/RenderTweens.h"
#include "kit/SceneValue.h"

using namespace engine;

namespace Games::MakeHamburger {

void MakeHamburgerController::Start() {
    LevelController::Start();
    // Without a first step there is nothing to show, so Start stops here; a later unset step is
    // only reported.
    if (_steps.empty() || !_steps[0]) {
        Common::ReportBadSceneValue(this, "MakeHamburger: _steps is empty, the level cannot be played");
        return;
    }
    for (size_t i = 0; i < _steps.size(); ++i)
        if (!_steps[i]) Common::ReportBadSceneValue(this, "MakeHamburger: _steps[" + std::to_string(i) + "] is not set");
    _steps[0]->Show();
}

void MakeHamburgerController::NextStep() {
    ++_currentStep;
    if (_currentStep < static_cast<int>(_steps.size()))
        StartCoroutine(IETransition());
    else
        StartCoroutine(IEFinish());
}

Routine MakeHamburgerController::IETransition() {
    co_await WaitForSeconds(0.5f);
    Image* fade = _fadeImage.get();
    if (fade) {
        fade->SetEnabled(true);
        co_await DOFade(fade, 1, 1.0f).SetEase(EaseType::OutQuad).ToWait();
    }
    // NextStep has already raised the index, so next is at least 1 and next - 1 is the step still
    // on screen.
    const size_t next = static_cast<size_t>(_currentStep);
    if (BaseStep* previous = _steps[next - 1].get()) previous->Hide();
    if (BaseStep* step = _steps[next].get()) step->Show();
    if ((fade = _fadeImage.get())) {
        co_await DOFade(fade, 0, 1.0f).SetEase(EaseType::InQuad).ToWait();
        if (Image* still = _fadeImage.get()) still->SetEnabled(false);
    }
}

// The photo: two white flashes, and the win a second after the first began.
Routine MakeHamburgerController::IEFinish() {
    co_await WaitForSeconds(0.5f);
    if (Image* fade = _fadeImage.get()) {
        fade->SetEnabled(true);
        fade->color = Color(1, 1, 1, 0);
        if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_captureSfx, 1.0f);
        _flash.Kill();
        _flash = DOTween::Sequence().SetTarget(this);
        // Two loops of 0.3 seconds are over at 0.6, before the win at 1.0.
        _flash.Append(DOFade(fade, 1, 0.3f)).SetLoops(2, LoopType::Restart).OnComplete([this] {
            if (Image* f = _fadeImage.get()) f->SetEnabled(false);
        });
    }
    co_await WaitForSeconds(1.0f);
    GameController::Instance()->GameWin();
}

}  // namespace Games::MakeHamburger
