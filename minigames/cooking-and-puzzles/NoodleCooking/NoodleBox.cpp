/*
 * Tracks how far the noodle cup is prepared and links the sauce, the toppings and the kettle
 * through events. The sauce's onCompleted unlocks the topping box and, after its spread, sets
 * HasSauce; CanWater reads both before the kettle may pour. The kettle's onWatered starts the soup
 * fade, then StopPour and onCompleted. Both subscriptions are made in OnEnable, so _sauce and
 * _kettle must be set by then.
 */
#include "minigames/cooking-and-puzzles/NoodleCooking/NoodleBox.h"

#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SelectableItem.h"

using namespace engine;

namespace Games::NoodleCooking {

bool NoodleBox::CanWater() const {
    Common::ItemBox* toppings = _toppingBox.get();
    return HasSauce && toppings && toppings->IsFull();
}

void NoodleBox::Open() {
    Common::PlayKitSound(_openSfx);
    if (SpriteRenderer* closed = _closedLidSR.get()) DOFade(closed, 0, 0.5f);
    if (Transform* lid = _rotator.get()) DOLocalRotate(lid, {90, 0, 0}, 0.5f);
    if (SpriteRenderer* opened = _openedLidSR.get()) DOFade(opened, 1, 0.5f).SetEase(EaseType::InQuad);
}

void NoodleBox::OnEnable() {
    Component::OnEnable();
    if (Sauce* sauce = _sauce.get()) sauce->onCompleted.Add(this, &NoodleBox::OnSauceCompleted);
    if (Kettle* kettle = _kettle.get()) kettle->onWatered.Add(this, &NoodleBox::OnWatered);
}

void NoodleBox::OnDisable() {
    if (Sauce* sauce = _sauce.get()) sauce->onCompleted.Remove(this, &NoodleBox::OnSauceCompleted);
    if (Kettle* kettle = _kettle.get()) kettle->onWatered.Remove(this, &NoodleBox::OnWatered);
    Component::OnDisable();
}

void NoodleBox::OnSauceCompleted() {
    if (Common::ItemBox* toppings = _toppingBox.get()) toppings->SetEnabled(true);
    SpriteRenderer* sauce = _sauceSR.get();
    if (!sauce) {
        HasSauce = true;
        return;
    }
    DOFade(sauce, 1, 0.5f);
    // Toppings are already accepted during this 1 s spread, but the kettle is refused until it
    // ends.
    DOScale(sauce->transform(), 1.0f, 1.0f).SetTarget(this).OnComplete([this] { HasSauce = true; });
}

void NoodleBox::OnWatered() {
    if (SpriteRenderer* soup = _soupSR.get()) DOFade(soup, 1, 2.0f);
    // Runs 1 s past the soup's 2 s fade, so the water stops after the cup looks full.
    DelayedCall(3.0f, [this] {
        if (Kettle* kettle = _kettle.get()) kettle->StopPour();
        onCompleted.Invoke();
    }).SetTarget(this);
}

}  // namespace Games::NoodleCooking
