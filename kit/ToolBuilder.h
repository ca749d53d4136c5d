#pragma once
// One builder for a tray tool as the scenes lay it out: a placeholder shape on "DeselectedItem" with a box
// collider, picked by the finger and dragged by it (held `lift` above the finger), and the tool on it
// with its tray and put-away places, its steps, and a wrong-step check at its pivot.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/placeholder/Placeholder.h"
#include "kit/DragTranslate.h"

namespace Games::Common {

struct ToolDef {
    engine::ShapeDef look{};  // its position is where the tool starts; layer and collider are the builder's
    float lift = 0;           // the pivot's height above the finger while dragged
    std::optional<engine::Vector3> showPos{};  // in the tray; where it starts when unset
    engine::Vector3 hidePos{};                 // put away
    std::vector<int> steps{};
    int layerCheck = 0;  // layers a touch outside the tool's steps counts on, probed at its pivot
};

template <typename T>
T* CreateTool(const std::string& name, engine::Transform* parent, const ToolDef& def) {
    engine::ShapeDef look = def.look;
    look.layer = "DeselectedItem";
    look.collider = engine::ShapeCollider::Box;
    engine::GameObject* go = engine::CreateShapeObject(name, parent, look)->gameObject();
    go->AddComponent<engine::FingerSelectable>();
    go->AddComponent<DragTranslate>()->_offset = {0, def.lift};
    T* tool = go->AddComponent<T>();
    tool->_showPos = def.showPos.value_or(look.position);
    tool->_hidePos = def.hidePos;
    tool->_activeSteps = def.steps;
    tool->_checkPoint = go->transform();
    tool->_layerCheck = def.layerCheck;
    return tool;
}

}  // namespace Games::Common
