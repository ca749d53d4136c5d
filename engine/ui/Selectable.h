#pragma once
// Selectables are the widgets a player operates; `interactable` and every canvas group above decide
// whether they respond. A button clicks on a release over the same button that took the press.
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The base of the widgets a player operates.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Set in the scene
    bool interactable = true;    // false: it ignores the player
    Ref<Graphic> targetGraphic;  // the graphic that shows its state

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }  // a pointer holds it down

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

private:
    bool _pressed = false;
};

// A clickable button.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;  // raised on each click
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
