#pragma once
// The peach-jam level in six parts: gather the peaches, wash them, peel and cut them, fill the pot, cook
// the jam, and jar it. When a part is finished the next one comes in, through a cross-fade of the screen
// or sliding in from the right; the sixth part wins the level.
#include <vector>

#include "core/LevelController.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "kit/BaseStep.h"

namespace Games::PeachJamMaking {

class PeachJamMakingController : public LevelController {
public:
    static constexpr float kSlideOut = -15.0f;

    // Set in the scene
    engine::Ref<engine::Image> _fadeImage;  // full screen, off except during a fade
    engine::Ref<engine::GameObject> _background;
    engine::Color _backgorundColor = engine::Color::white();
    std::vector<engine::Ref<Common::BaseStep>> _steps;  // the six parts, in order

    void OnEnable() override;
    void OnDisable() override;

    void HandleNextStep(int step);

private:
    Common::BaseStep* Part(int step) const;
    void CrossFade(std::function<void()> atCover);
    void Slide(int from, float delay);

    bool _isWinScheduled = false;
};

}  // namespace Games::PeachJamMaking
