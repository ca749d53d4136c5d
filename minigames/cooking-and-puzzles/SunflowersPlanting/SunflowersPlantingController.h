#pragma once
// The sunflower garden: the first sunflower watered to ripeness drops gems; then a set to sow, feed and
// water; then rain and a last set. Every gem touched flies into the sun, and the sun filled wins.
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/FertilizerBag.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SeedBag.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Sunflower.h"

namespace Games::SunflowersPlanting {

class SunflowersPlantingController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::RectTransform> _sun;
    engine::Ref<engine::Image> _sunFillImage;  // the part of the sun still missing
    engine::Ref<engine::Image> _fadeImage;
    // The garden's backdrop. A world sprite: every canvas draws over the world, so an interface image
    // there would hide the garden.
    engine::Ref<engine::SpriteRenderer> _backgroundImage;
    engine::Ref<SeedBag> _seedBag;
    engine::Ref<FertilizerBag> _fertilizerBag;
    int _gemLayer = 0;
    int _gemRequired = 10;
    engine::Ref<Sunflower> _firstSunflower;
    std::vector<engine::Ref<Sunflower>> _secondSunflowers;
    std::vector<engine::Ref<Sunflower>> _thirdSunflowers;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::GameObject> _rainVfx;

    int GemsCollected() const { return _current; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnFirstSunflowerCompleted();
    void OnSeedBagDeselected();
    void OnSecondSunflowerCompleted();
    void OnSunCollected();
    void StartRain();
    void CheckScene();

    engine::Ref<engine::Camera> _camera;
    engine::Sequence _rainSequence, _sunSequence;
    int _current = 0;
};

}  // namespace Games::SunflowersPlanting
