#pragma once
// The curtain over the whole screen while a scene loads. It sits on an overlay canvas drawn above
// everything, and while it is shown its image takes every press, so nothing under it can be tapped.
#include "core/IUIActiveable.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class FadingInterface : public engine::Component, public IUIActiveable {
public:
    // Set in the scene
    engine::Ref<engine::Image> _fadeingImage;
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.3f;

    void Activate() override;
    void Deactivate() override;
    // Shows the curtain and fades it in; the returned tween is what a routine waits on.
    engine::Tween FadeInCompletion();
    // Fades the curtain out and hides it at the end.
    engine::Tween FadeOutCompletion();

private:
    engine::Tween _fadingTween;
};
