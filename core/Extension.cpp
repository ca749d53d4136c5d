/*
 * Small object helpers in two classes of the same name, told apart by the Corvin namespace.
 */
#include "core/Extension.h"

using namespace engine;

void Extension::ToggleActive(GameObject* gameObject, bool& isActive) {
    gameObject->SetActive(!gameObject->activeSelf());
    // Read back, so the caller's old value plays no part.
    isActive = gameObject->activeSelf();
}

namespace Corvin {

void Extension::SetActive(Component* cp, bool active) {
    cp->gameObject()->SetActive(active);
}

void Extension::SetAlpha(SpriteRenderer* spriteRenderer, float alpha) {
    spriteRenderer->color.a = alpha;
}

}  // namespace Corvin
