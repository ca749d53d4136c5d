#pragma once
// Sorting layers, sorting groups and the draw-order key shared by the renderer and the physics queries
// ("which of two objects is drawn on top").
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Renderer;
class GameObject;

// Back to front. The project's order is "Default", "Item", "DeselectedItem", "SelectedItem"; a layer not in
// the list sorts after them, by name.
class SortingLayers {
public:
    static int IndexOf(std::string_view name);
    static void Configure(std::vector<std::string> backToFront);
    static void Reset();
    // Bumped by Configure so renderers can cache their layer index.
    static unsigned generation();
};

// Draws its renderers as one unit at its own layer and order; they sort among themselves inside it.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return _layer; }
    void SetSortingLayerName(std::string name) { _layer = std::move(name); }
    int sortingLayerIndex() const { return SortingLayers::IndexOf(_layer); }

private:
    std::string _layer = "Default";
};

// Larger draws later (on top). Compared level by level: the outermost sorting group first, the renderer
// itself last. Each level is (layer index, order, nearness = −z, creation order).
struct DrawOrderKey {
    struct Level {
        int layer = 0;
        int order = 0;
        float nearness = 0;
        int serial = 0;
    };
    static constexpr int kMaxLevels = 4;
    Level levels[kMaxLevels];
    int count = 0;
};

int CompareDrawOrder(const DrawOrderKey& a, const DrawOrderKey& b);
DrawOrderKey DrawOrderKeyOf(const Renderer& r);
// The key of the renderer on the object (or, failing that, the first under it); false when it has none.
bool DrawOrderKeyOf(const GameObject* go, DrawOrderKey& out);
// Whether a is drawn above b.
bool IsDrawnAbove(const Renderer& a, const Renderer& b);

}  // namespace engine
