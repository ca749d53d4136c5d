#pragma once
// The wax brush: in its step, dipped into the bowl's dollop it takes the wax (once: the bowl is then
// closed), and let go over the skin with the wax on it lays it there. Done only once the wax is laid.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::ArmpitHairCleaning {

class WaxBrush : public Common::DraggableTool {
public:
    // Set in the scene
    int _bowlLayer = 0, _targetLayer = 0;
    std::shared_ptr<engine::AudioClip> _dipSfx, _fillSfx;

    bool HasCream() const { return _hasCream; }
    bool IsFilled() const { return _isFilled; }

    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;
    bool CheckComplete() override;

private:
    engine::Ref<engine::GameObject> _cream;  // the dollop carried on the brush
    bool _hasCream = false;
    bool _isFilled = false;
};

}  // namespace Games::ArmpitHairCleaning
