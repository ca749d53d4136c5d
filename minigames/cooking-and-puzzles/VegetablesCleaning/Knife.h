#pragma once
// The knife: let go on the sharpener it is sharpened, once; let go sharpened on a vegetable ready on the
// board it cuts it; otherwise it goes back.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/DraggableTool.h"

namespace Games::VegetablesCleaning {

class Knife : public Common::DraggableTool {
public:
    // Set in the scene
    std::shared_ptr<engine::Sprite> _sharpedSprite;
    std::shared_ptr<engine::AudioClip> _sharpSfx, _sharpedSfx;
    engine::Ref<engine::GameObject> _sharpedEffect;

    bool IsSharped() const { return _isSharped; }

    void Start() override;
    void OnDeselected() override;

private:
    void Sharpen(engine::Transform* sharpener);
    void ReleaseAndBack();

    bool _isSharped = false;
};

}  // namespace Games::VegetablesCleaning
