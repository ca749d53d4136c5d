/*
 * Runs the curtain's fades, one at a time through one stored tween: shown before fading in, hidden
 * after fading out.
 */
#include "core/FadingInterface.h"

#include "engine/tween/RenderTweens.h"
#include "engine/ui/UITweens.h"

void FadingInterface::Activate() {
    gameObject()->SetActive(true);
}

void FadingInterface::Deactivate() {
    gameObject()->SetActive(false);
}

engine::Tween FadingInterface::FadeInCompletion() {
    Activate();
    // A fade-out still running would fight over the alpha and hide the curtain when it completed.
    _fadingTween.Kill();
    if (!_fadeingImage) {
        engine::Debug::LogWarning("The curtain has no image", this);
        return {};
    }
    _fadingTween =
        engine::DOFade(_fadeingImage.get(), 1.0f, _fadeInDuration).SetEase(engine::EaseType::InQuad);
    return _fadingTween;
}

engine::Tween FadingInterface::FadeOutCompletion() {
    _fadingTween.Kill();
    if (!_fadeingImage) {
        // Without an image there is no fade to wait for, so hide at once.
        Deactivate();
        return {};
    }
    _fadingTween = engine::DOFade(_fadeingImage.get(), 0.0f, _fadeOutDuration)
                       .SetEase(engine::EaseType::OutQuad)
                       .OnComplete([this] { Deactivate(); });
    return _fadingTween;
}
