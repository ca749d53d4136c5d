#pragma once
// A value between min and max, shown by a fill rect and a handle, set by pressing or dragging along it.
// Setting the value from code raises onValueChanged only when it changes.
#include "engine/ui/Selectable.h"

namespace engine {

// A slider.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };  // which way the value grows

    // Set in the scene
    float minValue = 0.0f;                         // the value at the start
    float maxValue = 1.0f;                         // the value at the end
    bool wholeNumbers = false;                     // rounds the value
    Direction direction = Direction::LeftToRight;  // which way it grows
    Ref<RectTransform> fillRect;                   // stretched to the value
    Ref<RectTransform> handleRect;                 // placed at the value
    SceneEvent<float> onValueChanged;              // raised with the new value

    float value() const { return _value; }                  // between min and max
    void SetValue(float v) { Set(v, true); }                // sets it (clamped), raising onValueChanged
    void SetValueWithoutNotify(float v) { Set(v, false); }  // sets it quietly
    float normalizedValue() const;                          // 0-1 between min and max
    // Sets it from 0-1.
    void SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, v)); }

    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void FollowPointer(const PointerEventData& e);
    void UpdateVisuals();
    float _value = 0.0f;
};

}  // namespace engine
