/*
 * Stacks the children of vertical layout groups and fits group heights to their content. Enabled
 * groups register in a shared list, and RebuildDirty walks it from the deepest group up, comparing
 * a hash of each group's inputs with the one stored after its last build. Where the hash differs,
 * the size fitter runs first and the group then places its children. ForceRebuildLayoutImmediate
 * does the same below one rect without comparing hashes.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {
// A registered group and the hash of its last built state; 0 marks one not built since it was
// enabled.
struct GroupEntry {
    VerticalLayoutGroup* group;
    size_t signature = 0;
};
std::vector<GroupEntry>& Groups() {
    static std::vector<GroupEntry> g;
    return g;
}

// The result depends on the order of the calls, so swapping two children of equal size still
// changes a signature.
void Mix(size_t& h, size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
void Mix(size_t& h, float v) {
    Mix(h, std::hash<float>()(v));
}

// Direct children that are active themselves and have a rect transform, in child order. Measuring,
// hashing and placing all use this list, so they agree on who takes part.
std::vector<RectTransform*> LaidOut(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->children())
        if (auto* rt = RectTransform::Of(c); rt && c->gameObject()->activeSelf())
            out.push_back(rt);
    return out;
}

// What the layout depends on: settings, the group's size and each laid-out child's identity and size.
size_t Signature(const VerticalLayoutGroup& g) {
    size_t h = 0;
    auto* self = RectTransform::Of(g.transform());
    if (!self) return 0;
    Mix(h, g.padding.left), Mix(h, g.padding.right), Mix(h, g.padding.top), Mix(h, g.padding.bottom);
    Mix(h, g.spacing);
    Mix(h, static_cast<size_t>(g.childAlignment) * 2 + (g.childControlWidth ? 1 : 0) +
               (g.childForceExpandWidth ? 8 : 0));
    Rect r = self->rect();
    Mix(h, r.width), Mix(h, r.height);
    for (RectTransform* c : LaidOut(g.transform())) {
        Mix(h, reinterpret_cast<size_t>(c));
        Rect cr = c->rect();
        Mix(h, cr.width), Mix(h, cr.height);
    }
    return h;
}

// Counts the transform itself, so a root has depth 1.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}
}  // namespace

// Spacing goes between children only: padding 10 and 10, three children of 50 and spacing 5 give
// 180.
float VerticalLayoutGroup::preferredHeight() const {
    float h = padding.top + padding.bottom;
    auto children = LaidOut(transform());
    for (RectTransform* c : children) h += c->rect().height;
    if (children.size() > 1) h += spacing * (children.size() - 1);
    return h;
}

void VerticalLayoutGroup::Rebuild() {
    auto* self = RectTransform::Of(transform());
    if (!self) return;
    Rect r = self->rect();
    float innerW = r.width - padding.left - padding.right;
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Negative when the children do not fit; a middle alignment then overflows both ends equally.
    float free = r.height - preferredHeight();
    float y = padding.top + (row == 1 ? free * 0.5f : row == 2 ? free : 0);  // from the top edge
    for (RectTransform* c : LaidOut(transform())) {
        if (childControlWidth && childForceExpandWidth) {
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta({innerW, c->sizeDelta().y});
        } else {
            // The size is read before the anchors change and written back after, since a stretched
            // child's size depends on its anchors.
            float w = c->rect().width, hgt = c->rect().height;
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta({w, hgt});
        }
        Rect cr = c->rect();
        float x = padding.left + (col == 1 ? (innerW - cr.width) * 0.5f : col == 2 ? innerW - cr.width : 0);
        Vector2 pv = c->pivot();
        // Positions are measured from the group's top-left corner to the child's pivot, with y
        // upwards: at y 10, a child 50 high with a centred pivot goes to -35.
        c->SetAnchoredPosition({x + pv.x * cr.width, -(y + (1 - pv.y) * cr.height)});
        y += cr.height + spacing;
    }
}

void VerticalLayoutGroup::OnEnable() {
    Groups().push_back({this, 0});
}
void VerticalLayoutGroup::OnDisable() {
    std::erase_if(Groups(), [this](const GroupEntry& e) { return e.group == this; });
}

void ContentSizeFitter::Rebuild() {
    auto* self = RectTransform::Of(transform());
    auto* group = GetComponent<VerticalLayoutGroup>();
    if (!self || !group || verticalFit != FitMode::PreferredSize) return;
    // Changes the group's own height, so it has to run before the group's Rebuild, which aligns
    // children within that height.
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, group->preferredHeight());
}

void LayoutRebuilder::RebuildDirty() {
    auto& groups = Groups();
    if (groups.empty()) return;
    // Deepest first, so an inner group has its final height before the outer group hashes and
    // measures it.
    std::stable_sort(groups.begin(), groups.end(), [](const GroupEntry& a, const GroupEntry& b) {
        return Depth(a.group->transform()) > Depth(b.group->transform());
    });
    for (auto& e : groups) {
        if (!e.group->alive() || !e.group->isActiveAndEnabled()) continue;
        size_t sig = Signature(*e.group);
        if (sig == e.signature) continue;
        if (auto* fitter = e.group->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            fitter->Rebuild();
        e.group->Rebuild();
        // What it looks like now it is built; the next change shows against this.
        e.signature = Signature(*e.group);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt) return;
    auto groups = rt->gameObject()->GetComponentsInChildren<VerticalLayoutGroup>();
    // The same inner-before-outer order as in RebuildDirty, for the same reason.
    std::stable_sort(groups.begin(), groups.end(),
                     [](auto* a, auto* b) { return Depth(a->transform()) > Depth(b->transform()); });
    for (auto* g : groups) {
        if (auto* fitter = g->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            fitter->Rebuild();
        g->Rebuild();
    }
    for (auto& e : Groups()) e.signature = e.group->alive() ? Signature(*e.group) : 0;
}

}  // namespace engine
