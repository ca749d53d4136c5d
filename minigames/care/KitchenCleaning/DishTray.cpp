/*
 * Slides the tray into place and then runs the callback, if there is one; IsShowed is true from
 * the start of the slide.
 */
#include "minigames/care/KitchenCleaning/DishTray.h"

#include "engine/tween/TransformTweens.h"

namespace Games::KitchenCleaning {

void DishTray::Show(std::function<void()> callback) {
    _isShowed = true;
    engine::DOLocalMove(transform(), _showPos, _showDuration)
        .SetTarget(this)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

}  // namespace Games::KitchenCleaning
