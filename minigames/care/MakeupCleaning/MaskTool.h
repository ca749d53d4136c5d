#pragma once
// The face-mask tool: it carries the mask, which grows out of it when picked up and is laid into the box
// under the tool when released in its step; the laid mask soaks in and fades, then the task is done.
// Anywhere else the mask shrinks away and the tool goes back to the tray.
#include "engine/tween/Tween.h"
#include "kit/DraggableTool.h"
#include "kit/Item.h"

namespace Games::MakeupCleaning {

class MaskTool : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<Common::Item> _item;  // the mask, a switched-off child of the tool

    // When the laid mask has faded.
    engine::Event<> onCompleted;

    // Replace the kit's zoom: the tool keeps its size, the mask grows instead.
    void ZoomIn() override;
    void ZoomOut() override;

private:
    bool TryLay(Common::Item* item);
    void Turn(const engine::Vector3& euler);

    engine::Tween _itemTween, _turnTween;
};

}  // namespace Games::MakeupCleaning
