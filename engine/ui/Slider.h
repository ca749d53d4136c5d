#pragma once
// A value between min and max, shown by a fill rect and a handle, set by pressing or dragging along it.
// Setting the value from code raises onValueChanged only when it changes.
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    // Set in the scene
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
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
