#pragma once
// Class-wide object helpers used by scenes and mini-games.
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

class Extension {
public:
    // Flips the object's own active flag; `isActive` gets the new value.
    static void ToggleActive(engine::GameObject* gameObject, bool& isActive);
};

namespace Corvin {

class Extension {
public:
    // Shows or hides the component's object.
    static void SetActive(engine::Component* cp, bool active);
    // Keeps the renderer's red, green and blue.
    static void SetAlpha(engine::SpriteRenderer* spriteRenderer, float alpha);
};

}  // namespace Corvin
