#pragma once
// The doormat's own tools and its puddle: the hose, the spinning scrubber whose foam stamp changes from
// cycle to cycle, and the dirty water that spreads while the wiper pushes it off the mat.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "kit/CleaningTool.h"

namespace Games::WashDoormat {

class WaterPipe : public Games::Common::CleaningTool {
public:
    // Set in the scene
    std::vector<engine::Color> _wetColors;

    // Gives the hose's brushes the colour `_wetColors[index]`.
    void UpdatePaintColor(int index);
};

class ScrubberTool : public Games::Common::CleaningTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _rotator;  // the brush that spins
    std::vector<std::shared_ptr<engine::Texture2D>> _foamTextures;  // the foam stamp of each cycle

    void Activate() override;
    void Deactivate() override;
    // Every brush on the painter of the scrubber's first step stamps `_foamTextures[index]` from now on.
    void UpdatePaintTexture(int index);

private:
    engine::Tween _rotateTween;
};

class Water : public engine::Component {
public:
    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;  // [0] normal, [1] the last cycle's water

    void Awake() override;
    // Grows to `percent` / 100 of its size.
    void Overflow(float percent);
    // Fades out in `duration`, then is put back opaque, at scale 0, switched off, and `callback` runs.
    void Fade(float duration, std::function<void()> callback);
    void UpdateTexture(int index);

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace Games::WashDoormat
