#pragma once
// One nail of the hand: whole, then clipped (its overgrown tip falls away), then filed (its rough edge
// goes and it takes no tool any more). Its first renderer is the rough edge, its second the tip.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::NailSpa {

class Nail : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> cuttingPoint;  // the part that falls away when clipped

    bool IsCutted() const { return _isCutted; }

    void Awake() override;
    // On top while the clipper works on it.
    void UpdateVisual(bool isSelected);
    void OnCutted();
    void OnFiled();

private:
    engine::Ref<engine::Collider2D> _collider;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Sequence _sequence;
    bool _isCutted = false;
};

}  // namespace Games::NailSpa
