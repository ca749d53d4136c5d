#pragma once
// The cotton bud, used twice: outside on the dirt and inside on the earwax. Its tip shows what it has
// picked up while it works, and a fresh tip after a finished use.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "kit/CleaningTool.h"

namespace Games::CleanEar {

// The step in which the bud wipes the outer dirt; its other step is the earwax.
inline constexpr int kOuterDirtStep = 3;

class CottonBudClean : public Common::CleaningTool {
public:
    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _dirtSprites;  // [0] clean, [1] dirt, [2] earwax

    void Awake() override;
    void Activate() override;
    void Deactivate() override;

private:
    engine::Routine IEUpdateVisual();
    void Show(size_t index);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Coroutine _updateVisualCO;
};

}  // namespace Games::CleanEar
