#pragma once
// Makes a button of the rating prompt swell while it is pressed. The button's pointer events call the
// OnPointer... operations.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace KS::Rate {

class ButtonScale : public engine::Component {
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

private:
    void ScaleTo(float target);

    bool _isDown = false;
    engine::Tween _tween;
};

}  // namespace KS::Rate
