#pragma once
// A vertical layout group stacks its active children top to bottom in sibling order; a content size
// fitter sizes a rect to what its layout group needs. Both settle in the layout phase, after the
// end-of-frame routines of the frame in which something changed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Padding inside a rect, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Stacks its active children top to bottom.
class VerticalLayoutGroup : public Component {
public:
    // Set in the scene
    RectOffset padding;                                 // inside its rect
    float spacing = 0;                                  // between children
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the stack sits
    bool childControlWidth = false;                     // it sets the children's widths
    bool childForceExpandWidth = true;  // with childControlWidth: children take the full inner width

    // Padding plus children plus spacing.
    float preferredHeight() const;
    // Lays the children out now.
    void Rebuild();

    void OnEnable() override;   // marks it for a rebuild
    void OnDisable() override;  // leaves the rebuilds
};

// Sizes its rect to what its layout group needs.
class ContentSizeFitter : public Component {
public:
    // Leave the height, or take the preferred one.
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode verticalFit = FitMode::PreferredSize;  // how it sets the height
    void Rebuild();                                // sets the height now
};

// Runs the layout rebuilds.
class LayoutRebuilder {
public:
    // Rebuilds the groups whose children, sizes or settings changed since their last build (deepest
    // first, so a parent sees its children's final sizes).
    static void RebuildDirty();
    // Rebuilds the groups at and under `rt` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
};

}  // namespace engine
