/*
 * Slides the panel between its two local places with tweens, each starting after the caller's
 * delay.
 */
#include "kit/Toolbox.h"

#include "engine/tween/TransformTweens.h"

namespace Games::Common {

void Toolbox::OnShow(float delay) {
    engine::DOLocalMove(transform(), _showPos, _showDuration).SetDelay(delay);
}

void Toolbox::OnHide(float delay) {
    engine::DOLocalMove(transform(), _hidePos, _hideDuration).SetDelay(delay);
}

}  // namespace Games::Common
