/*
 * Turns sorting-layer names into indices and builds the keys that decide which of two renderers is
 * drawn later. Indices come from one shared table: the configured list first, then other names,
 * added in name order when IndexOf first meets them. A lookup can therefore change the table, and
 * an index taken earlier holds only until generation() moves on. DrawOrderKeyOf reads those
 * indices into a key, and CompareDrawOrder walks two keys level by level.
 */
#include "engine/render/Sorting.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
struct LayerState {
    std::vector<std::string> order = {"Default", "Item", "DeselectedItem", "SelectedItem"};
    std::vector<std::string> others;  // sorted by name
    unsigned generation = 1;
};
LayerState& L() {
    static LayerState s;
    return s;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    auto& s = L();
    for (size_t i = 0; i < s.order.size(); ++i)
        if (s.order[i] == name) return static_cast<int>(i);
    auto it = std::lower_bound(s.others.begin(), s.others.end(), name);
    // With four configured layers and others {"A", "C"}, "C" has index 5. Looking up "B" inserts
    // it at 5 and moves "C" to 6, so cached indices must be refreshed.
    if (it == s.others.end() || *it != name) {
        // A new name shifts the indices of the names after it.
        it = s.others.insert(it, std::string(name));
        ++s.generation;
    }
    return static_cast<int>(s.order.size() + (it - s.others.begin()));
}

void SortingLayers::Configure(std::vector<std::string> backToFront) {
    auto& s = L();
    s.order = std::move(backToFront);
    // Names met so far are dropped because the new list may contain them; the rest return at their
    // next lookup.
    s.others.clear();
    ++s.generation;
}

void SortingLayers::Reset() {
    Configure({"Default", "Item", "DeselectedItem", "SelectedItem"});
}
unsigned SortingLayers::generation() {
    return L().generation;
}

int CompareDrawOrder(const DrawOrderKey& a, const DrawOrderKey& b) {
    int n = std::min(a.count, b.count);
    for (int i = 0; i < n; ++i) {
        const auto &x = a.levels[i], &y = b.levels[i];
        if (x.layer != y.layer) return x.layer < y.layer ? -1 : 1;
        if (x.order != y.order) return x.order < y.order ? -1 : 1;
        if (x.nearness != y.nearness) return x.nearness < y.nearness ? -1 : 1;
        if (x.serial != y.serial) return x.serial < y.serial ? -1 : 1;
    }
    return a.count == b.count ? 0 : (a.count < b.count ? -1 : 1);
}

DrawOrderKey DrawOrderKeyOf(const Renderer& r) {
    // Enclosing sorting groups, innermost first, then reversed so the outermost compares first.
    const SortingGroup* groups[DrawOrderKey::kMaxLevels - 1];
    int ng = 0;
    // The walk starts at the renderer's own object, so a group there counts too. It stops at three
    // groups, which leaves the last slot for the renderer.
    for (Transform* t = r.transform(); t && ng < DrawOrderKey::kMaxLevels - 1; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<SortingGroup>();
        if (g && g->isActiveAndEnabled()) groups[ng++] = g;
    }
    DrawOrderKey k;
    for (int i = ng - 1; i >= 0; --i) {
        const SortingGroup* g = groups[i];
        // Negating z makes the smaller z compare larger: z = -2 gives 2 and draws above z = 0.
        k.levels[k.count++] = {g->sortingLayerIndex(), g->sortingOrder, -g->transform()->position().z,
                               g->GetInstanceID()};
    }
    k.levels[k.count++] = {r.sortingLayerIndex(), r.sortingOrder, -r.transform()->position().z,
                           r.GetInstanceID()};
    return k;
}

bool DrawOrderKeyOf(const GameObject* go, DrawOrderKey& out) {
    if (!go) return false;
    const Renderer* r = go->GetComponent<Renderer>();
    if (!r) r = go->GetComponentInChildren<Renderer>();
    if (!r) return false;
    out = DrawOrderKeyOf(*r);
    return true;
}

bool IsDrawnAbove(const Renderer& a, const Renderer& b) {
    return CompareDrawOrder(DrawOrderKeyOf(a), DrawOrderKeyOf(b)) > 0;
}

}  // namespace engine
