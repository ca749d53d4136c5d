/*
 * Opens and closes a popup through delayed calls that end in the virtual Activate and Deactivate,
 * keeping the data and the hide callback in members between the two.
 */
#include "ui/BasePopup.h"

#include "engine/tween/Tween.h"

void BasePopup::Activate() {
    gameObject()->SetActive(true);
}

void BasePopup::Deactivate() {
    gameObject()->SetActive(false);
}

void BasePopup::Show(std::function<void()> showCallback, std::function<void(bool)> hideCallback, float delay,
                     Datas datas) {
    if (hideCallback) _hideCallback = std::move(hideCallback);
    if (!datas.empty()) _datas = std::move(datas);
    engine::DelayedCall(delay, [this, showCallback = std::move(showCallback)] {
        Activate();
        if (showCallback) showCallback();
    }).SetTarget(this);
}

void BasePopup::Hide(float delay, bool isClosed) {
    _datas.clear();
    engine::DelayedCall(delay, [this, isClosed] {
        Deactivate();
        if (_hideCallback) {
            // Moved out and cleared before the call, so a callback that shows this popup again can
            // store a new one.
            auto callback = std::move(_hideCallback);
            _hideCallback = nullptr;
            callback(isClosed);
        }
    }).SetTarget(this);
}
