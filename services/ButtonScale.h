#pragma once
// Makes a button of the rating prompt swell while it is pressed, from the pointer events on its object.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace KS::Rate {

class ButtonScale : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _tfTarget;  // its own transform when left empty
    engine::Vector2 _scaleValue{1.0f, 1.1f};   // normal scale, pressed scale
    float _scaleSpeed = 1;                     // scale units per second

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void OnPointerEnter(engine::PointerEventData&) override { OnPointerEnter(); }
    void OnPointerExit(engine::PointerEventData&) override { OnPointerExit(); }

private:
    void ScaleTo(float target);

    bool _isDown = false;
    engine::Tween _tween;
};

}  // namespace KS::Rate
