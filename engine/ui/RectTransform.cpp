/*
 * Derives a rectangle from the parent's rectangle, the anchors, the size delta and the pivot, and
 * converts between the stored local position and the anchored one. Nothing is cached: each query
 * walks up the parents while they are rect transforms. Since only the local position is stored, a
 * setter that alters the rect reads the anchored positions first and writes them back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

Rect RectTransform::parentRect() const {
    const RectTransform* p = Of(parent());
    return p ? p->rect() : Rect();
}

// In a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20 give 200 + 20 = 220; with
// pivot 0.5, x starts at -110.
Rect RectTransform::rect() const {
    Rect pr = parentRect();
    Vector2 size{pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    return {pr.x + pr.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            pr.y + pr.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + p.x, ref.y + p.y, localPosition().z});
}

void RectTransform::SaveSubtree(std::vector<Saved>& out) const {
    for (Transform* c : children())
        if (RectTransform* rt = Of(c)) {
            out.push_back({rt, rt->anchoredPosition()});
            // Only a stretched child's rect follows ours, and with it its own children.
            if (rt->_anchorMin.x != rt->_anchorMax.x || rt->_anchorMin.y != rt->_anchorMax.y)
                rt->SaveSubtree(out);
        }
}

// The save must come before the change, as anchored positions are read against the old rect. When
// a centred parent grows from 200 to 300, its left edge goes from -100 to -150, and a child
// anchored 10 from that edge moves from -90 to -140.
template <typename F>
void RectTransform::ChangeRect(F&& change) {
    std::vector<Saved> saved;
    SaveSubtree(saved);
    change();
    for (auto& s : saved) s.child->SetAnchoredPosition(s.anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(_anchorMin, v);
}

void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    if (mn == _anchorMin && mx == _anchorMax) return;
    Vector2 ap = anchoredPosition();
    ChangeRect([&] {
        _anchorMin = mn, _anchorMax = mx;
        SetAnchoredPosition(ap);
    });
}

// The pivot point stays at its anchored position, so the box itself shifts: with point anchors and
// a width of 100, going from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 v) {
    if (v == _pivot) return;
    Vector2 ap = anchoredPosition();
    ChangeRect([&] {
        _pivot = v;
        SetAnchoredPosition(ap);
    });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v.x == _sizeDelta.x && v.y == _sizeDelta.y) return;
    Vector2 ap = anchoredPosition();
    ChangeRect([&] {
        _sizeDelta = v;
        // The anchor reference moves with the pivot's share of the size only for stretched anchors; keep
        // the anchored position as set.
        SetAnchoredPosition(ap);
    });
}

// The anchors' span already supplies part of the size: 300 wide, stretched across a parent of 400,
// needs a delta of -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    Vector2 sd = _sizeDelta;
    if (axis == Axis::Horizontal)
        sd.x = size - pr.width * (_anchorMax.x - _anchorMin.x);
    else
        sd.y = size - pr.height * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(sd);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

RectTransform* CreateUIObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->SetLayer(Layers::kUI);
    return go->AddComponent<RectTransform>();
}

}  // namespace engine
