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
    static int IndexOf(std::string_view name);                    // a layer's place, back to front
    static void Configure(std::vector<std::string> backToFront);  // sets the layer list
    static void Reset();                                          // back to the project's list
    // Bumped by Configure so renderers can cache their layer index.
    static unsigned generation();
};

// Draws its renderers as one unit at its own layer and order; they sort among themselves inside it.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;                                           // higher draws on top within its layer
    const std::string& sortingLayerName() const { return _layer; }  // "Default" unless set
    // Moves the group to a sorting layer.
    void SetSortingLayerName(std::string name) { _layer = std::move(name); }
    int sortingLayerIndex() const { return SortingLayers::IndexOf(_layer); }  // that layer's place

private:
    std::string _layer = "Default";
};

// Larger draws later (on top). Compared level by level: the outermost sorting group first, the renderer
// itself last. Each level is (layer index, order, nearness = −z, creation order).
struct DrawOrderKey {
    // One level of the key: a sorting group, or the renderer itself.
    struct Level {
        int layer = 0;
        int order = 0;
        float nearness = 0;
        int serial = 0;
    };
    static constexpr int kMaxLevels = 4;  // the three innermost sorting groups and the renderer
    Level levels[kMaxLevels];             // outermost first
    int count = 0;                        // how many levels are set
};

// Negative when a draws first (below b), positive when after, 0 when equal.
int CompareDrawOrder(const DrawOrderKey& a, const DrawOrderKey& b);
// The key of one renderer.
DrawOrderKey DrawOrderKeyOf(const Renderer& r);
// The key of the renderer on the object (or, failing that, the first under it); false when it has none.
bool DrawOrderKeyOf(const GameObject* go, DrawOrderKey& out);
// Whether a is drawn above b.
bool IsDrawnAbove(const Renderer& a, const Renderer& b);

}  // namespace engine
