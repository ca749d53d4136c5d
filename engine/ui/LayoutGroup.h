#pragma once
// A vertical layout group stacks its active children top to bottom in sibling order; a content size
// fitter sizes a rect to what its layout group needs. Both settle in the layout phase, after the
// end-of-frame routines of the frame in which something changed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Component {
public:
    // Set in the scene
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childForceExpandWidth = true;  // with childControlWidth: children take the full inner width

    // Padding plus children plus spacing.
    float preferredHeight() const;
    // Lays the children out now.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode verticalFit = FitMode::PreferredSize;
    void Rebuild();
};

class LayoutRebuilder {
public:
    // Rebuilds the groups whose children, sizes or settings changed since their last build (deepest
    // first, so a parent sees its children's final sizes).
    static void RebuildDirty();
    // Rebuilds the groups at and under `rt` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
};

}  // namespace engine
