/*
 * Turns a release into a verdict: OnDeselected probes through CheckDropCorrect and raises OnDrop,
 * and the listener added in OnEnable hands the result to PerformDropCorrect.
 */
#include "kit/DropTool.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

namespace Games::Common {

void DropTool::OnEnable() {
    DraggableTool::OnEnable();
    _dropToken = OnDrop.Add([this](bool result) { PerformDropCorrect(result); }, this);
}

void DropTool::OnDisable() {
    // Without this, enabling again would add a second listener and one drop would be acted on
    // twice.
    OnDrop.Remove(_dropToken);
    DraggableTool::OnDisable();
}

void DropTool::OnDeselected(TouchController* select) {
    SelectableItem::OnDeselected(select);
    OnDrop.Invoke(CheckDropCorrect());
}

bool DropTool::CheckDropCorrect() {
    Vector3 p = GetPointCheck();
    return Physics2D::OverlapCircle({p.x, p.y}, radiusCheck, correctMask) != nullptr;
}

void DropTool::PerformDropCorrect(bool result) {
    (void)result;
}

Vector3 DropTool::GetPointCheck() const {
    Vector3 p = transform()->position();
    return {p.x + offsetPointCheck.x, p.y + offsetPointCheck.y, p.z};
}

}  // namespace Games::Common
