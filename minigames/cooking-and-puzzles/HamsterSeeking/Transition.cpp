/*
 * Runs the curtain as one sequence per activation: fade in, NextStep, fade out, NextStep, switch
 * off. Without an image the fades drop out but both calls still come in order.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/Transition.h"

#include "engine/ui/UITweens.h"
#include "engine/tween/RenderTweens.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/HamsterSeekingController.h"

using namespace engine;

namespace Games::HamsterSeeking {

void Transition::OnEnable() {
    auto next = [this] {
        if (HamsterSeekingController* c = _controller.get()) c->NextStep();
    };
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    if (Image* curtain = _curtain.get()) {
        curtain->color.a = 0;
        _sequence.Append(DOFade(curtain, 1, _fadeDuration));
    }
    _sequence.AppendCallback(next);
    if (Image* curtain = _curtain.get()) _sequence.Append(DOFade(curtain, 0, _fadeDuration));
    // Switching off last lets the next activation run OnEnable again.
    _sequence.AppendCallback(next).OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Games::HamsterSeeking
