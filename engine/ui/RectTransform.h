#pragma once
// A transform with a rectangle, placed against its parent's rectangle by anchors, an anchored position,
// a size delta and a pivot. The local position stays the stored pose (tweens and world moves work as on
// any transform); the anchored position is read from it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The transform of UI objects.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };  // for SetSizeWithCurrentAnchors

    RectTransform() : Transform(RectKind{}) {}
    // `t` as a rect transform, or null: dynamic_cast without the cast.
    static RectTransform* Of(Transform* t) {
        return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // Lower-left anchor, normalised in the parent rect.
    Vector2 anchorMin() const { return _anchorMin; }
    // Upper-right anchor, normalised in the parent rect.
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }          // normalised within its own rect
    Vector2 sizeDelta() const { return _sizeDelta; }  // its size beyond the anchors' span
    void SetAnchorMin(Vector2 v);                     // sets it; children keep their anchored positions
    void SetAnchorMax(Vector2 v);                     // sets it; children keep their anchored positions
    void SetAnchors(Vector2 min, Vector2 max);        // sets both
    void SetPivot(Vector2 v);                         // sets it
    void SetSizeDelta(Vector2 v);                     // sets it
    // Size along an axis with the anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);  // moves the pivot there

    // In local space, relative to the pivot.
    Rect rect() const;
    float width() const { return rect().width; }    // rect().width
    float height() const { return rect().height; }  // rect().height
    // Bottom left, top left, top right, bottom right, in world space.
    void GetWorldCorners(Vector3 out[4]) const;
    // The parent's rectangle (an empty one at the origin when the parent has none).
    Rect parentRect() const;

private:
    Vector2 AnchorReference() const;
    // Changes this rect while its children keep their anchored positions.
    template <typename F>
    void ChangeRect(F&& change);
    struct Saved {
        RectTransform* child;
        Vector2 anchored;
    };
    // Anchored positions of the children whose placement depends on this rect, parents first.
    void SaveSubtree(std::vector<Saved>& out) const;

    Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f}, _sizeDelta{100, 100};
};

// A new object with a rect transform under `parent`.
RectTransform* CreateUIObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
