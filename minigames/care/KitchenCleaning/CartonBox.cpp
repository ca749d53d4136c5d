/*
 * Runs a carton from its slide in to its slide out. Show hides the items and allows taps only when
 * the slide has ended. OnSelected then hands the items out front first, and the tap that takes the
 * last one stops further taps and calls Hide, whose end fires onHided.
 */
#include "minigames/care/KitchenCleaning/CartonBox.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::KitchenCleaning {

void CartonBox::SetSelectable(bool on) {
    if (auto* selectable = GetComponent<FingerSelectable>()) selectable->SetEnabled(on);
}

void CartonBox::Show() {
    for (const auto& item : _items)
        if (Transform* t = item.get()) {
            // Straightened and hidden first, so each item appears only with its own tap.
            t->SetLocalEulerAngles(Vector3::zero());
            t->gameObject()->SetActive(false);
        }
    DOLocalMove(transform(), _showPos, _duration).SetTarget(this).OnComplete([this] {
        // The inside stays where the carton put it down.
        if (Transform* container = _container.get()) container->SetParent(transform()->parent(), true);
        SetSelectable(true);
    });
}

void CartonBox::Hide() {
    DOLocalMove(transform(), _hidePos, _duration).SetTarget(this).OnComplete([this] { onHided.Invoke(); });
}

void CartonBox::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (_items.empty()) return;
    AudioController::Instance()->PlaySound(_popSfx, 1.0f);
    if (TweenAnimation* shake = _tweenAnimation.get()) shake->DORestart();
    // Taken off the list before the null check, so an unset item uses up one tap and does not
    // block those behind it.
    Ref<Transform> next = _items.front();
    _items.erase(_items.begin());
    if (Transform* t = next.get()) {
        t->gameObject()->SetActive(true);
        // Detached with its world position kept, so it flies from where it lay.
        t->SetParent(nullptr, true);
        DOMove(t, kPopPoint, 0.5f).SetTarget(t);
    }
    if (_items.empty()) {
        SetSelectable(false);
        Hide();
    }
}

}  // namespace Games::KitchenCleaning
