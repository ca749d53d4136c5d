/*
 * Moves the level from part to part: each part reports its step number through onFinished, and
 * that number picks the transition. Parts 1 and 3 are swapped for the next behind a cross-fade,
 * parts 2, 4 and 5 give way to a part that slides in, and part 6 schedules the win. The controller
 * listens only while it is enabled, so _steps must be filled before that.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/PeachJamMakingController.h"

#include <string>

#include "core/GameController.h"
#include "engine/ui/UITweens.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::PeachJamMaking {

namespace {
constexpr float kFadeLeg = 0.5f;
constexpr float kSlideTime = 0.5f;
}  // namespace

void PeachJamMakingController::OnEnable() {
    LevelController::OnEnable();
    // A wrong count is only logged. Part() gives null for a missing step and the transitions check
    // for it, so the parts that are there still play.
    if (_steps.size() != 6)
        Debug::LogError("PeachJamMaking: _steps holds " + std::to_string(_steps.size()) + " parts, needs 6");
    for (const auto& s : _steps)
        if (Common::BaseStep* step = s.get()) step->onFinished.Add(this, &PeachJamMakingController::HandleNextStep);
}

void PeachJamMakingController::OnDisable() {
    LevelController::OnDisable();
    for (const auto& s : _steps)
        if (Common::BaseStep* step = s.get())
            step->onFinished.Remove(this, &PeachJamMakingController::HandleNextStep);
}

Common::BaseStep* PeachJamMakingController::Part(int step) const {
    // Steps count from 1 and the vector from 0: step 3 is _steps[2], and 0 or 7 gives null.
    return step >= 1 && static_cast<size_t>(step) <= _steps.size() ? _steps[step - 1].get() : nullptr;
}

void PeachJamMakingController::HandleNextStep(int step) {
    switch (step) {
        case 1:
            CrossFade([this] {
                if (auto* p = Part(1)) p->Hide();
                if (auto* p = Part(2)) p->Show();
            });
            break;
        case 2:
            Slide(2, 0.5f);
            break;
        case 3:
            CrossFade([this] {
                if (Camera* camera = Camera::main()) camera->backgroundColor = _backgorundColor;
                if (GameObject* bg = _background.get()) bg->SetActive(true);
                if (auto* p = Part(3)) p->Hide();
                if (auto* p = Part(4)) p->Show();
            });
            break;
        case 4:
            Slide(4, 1.0f);
            break;
        case 5:
            Slide(5, 1.0f);
            break;
        case 6:
            // The flag is never cleared, so a second report from part 6 schedules no second win.
            if (_isWinScheduled) break;
            _isWinScheduled = true;
            DelayedCall(0.5f, [] {
                if (GameController* game = GameController::Instance()) game->GameWin();
            }).SetTarget(this);
            break;
        default:
            break;
    }
}

void PeachJamMakingController::CrossFade(std::function<void()> atCover) {
    Image* image = _fadeImage.get();
    if (!image) {
        // Without an image the swap happens at once; with one it waits 0.5 s, until the image is
        // opaque.
        atCover();
        return;
    }
    image->gameObject()->SetActive(true);
    DOTween::Sequence()
        .Append(DOFade(image, 1.0f, kFadeLeg).SetEase(EaseType::InOutSine))
        .AppendCallback(std::move(atCover))
        .Append(DOFade(image, 0.0f, kFadeLeg).SetEase(EaseType::InOutSine))
        .OnComplete([this] {
            if (Image* i = _fadeImage.get()) i->gameObject()->SetActive(false);
        })
        .SetTarget(this);
}

void PeachJamMakingController::Slide(int from, float delay) {
    Common::BaseStep* out = Part(from);
    Common::BaseStep* in = Part(from + 1);
    if (!in) return;
    // Shown before the delay, while it still stands off to the right, so it is ready when the move
    // starts.
    in->Show();
    DOMoveX(in->transform(), 0, kSlideTime).SetDelay(delay).SetEase(EaseType::InBack).SetTarget(this);
    if (!out) return;
    Ref<Common::BaseStep> outRef(out);
    // Same delay and length as the incoming part: with a delay of 1 both move from 1 s to 1.5 s.
    // Hiding waits for the end, or the part would vanish in mid-slide.
    DOMoveX(out->transform(), kSlideOut, kSlideTime)
        .SetDelay(delay)
        .OnComplete([outRef] {
            if (Common::BaseStep* s = outRef.get()) s->Hide();
        })
        .SetTarget(this);
}

}  // namespace Games::PeachJamMaking
