#pragma once
// The two cotton tools that wipe the navel: the cotton swab (the dirt inside) and the cotton-tipped
// tweezer (the cream and the dirt around it). Each turns dirty once it has wiped a fifth of its layers in
// its step, stays dirty on its way back if its work is not done, and comes back clean once it is.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"

namespace Games::NavelCleaning {

// The progress below which a wiping cotton shows its dirty look.
inline constexpr float kDirtyBelow = 80.0f;

class CottonSwab : public Common::CleaningTool {
public:
    // Set in the scene: _sprites[0] clean, _sprites[1] dirty, on the first renderer.
    bool isPainted = false;  // turned dirty; never cleared

    using CleaningTool::OnDeselected;
    using CleaningTool::OnSelected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;
};

class TweezerCotton : public Common::CleaningTool {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _cottonSR;
    std::vector<std::shared_ptr<engine::Sprite>> _cottonSprites;  // 0 clean, 1 dirty
    bool isPainted = false;                                       // turned dirty; never cleared

    using CleaningTool::OnDeselected;
    using CleaningTool::OnSelected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;

private:
    void ShowCotton(size_t index);
};

}  // namespace Games::NavelCleaning
