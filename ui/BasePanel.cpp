/*
 * Shows and hides a layer by setting its game object's active flag together with IsShowed; the
 * delayed forms end in the virtual plain forms, so an override such as HomePanel's runs for both.
 */
#include "ui/BasePanel.h"

#include "engine/tween/Tween.h"

void BasePanel::Activate() {
    IsShowed = true;
    gameObject()->SetActive(true);
}

void BasePanel::Deactivate() {
    IsShowed = false;
    gameObject()->SetActive(false);
}

void BasePanel::Activate(std::function<void()> callback, float delay) {
    engine::DelayedCall(delay, [this, callback = std::move(callback)] {
        Activate();
        if (callback) callback();
    }).SetTarget(this);
}

void BasePanel::Deactivate(std::function<void()> callback, float delay) {
    engine::DelayedCall(delay, [this, callback = std::move(callback)] {
        Deactivate();
        if (callback) callback();
    }).SetTarget(this);
}
