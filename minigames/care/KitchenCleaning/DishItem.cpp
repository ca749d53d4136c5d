/*
 * Adds up the time a dish spends under water, fades its dirt to match and marks it clean once.
 */
#include "minigames/care/KitchenCleaning/DishItem.h"

#include "core/Extension.h"
#include "engine/core/Time.h"

namespace Games::KitchenCleaning {

void DishItem::OnWash() {
    if (_isCleaned) return;
    // With a wash time of 2, half a second leaves the dirt at 0.75. The call after the time is
    // reached does the finishing. A wash time of 0 skips the division and cleans on the first
    // call.
    if (_currentTime < _washDuration) {
        _currentTime += engine::Time::deltaTime();
        Corvin::Extension::SetAlpha(_dirtRenderer.get(), 1.0f - _currentTime / _washDuration);
        return;
    }
    if (engine::GameObject* vfx = _cleaningVfx.get()) vfx->SetActive(true);
    if (engine::BoxCollider2D* dirt = _dirtCollider.get()) dirt->SetEnabled(false);
    Corvin::Extension::SetAlpha(_dirtRenderer.get(), 0.0f);
    _isCleaned = true;
}

}  // namespace Games::KitchenCleaning
