#pragma once
// The pizza level: roll the dough, spread the sauce, sprinkle the cheese, place every salami and
// mushroom slice, watch the pizza bake, then make the three cuts; the third cut wins. The controller
// counts the stages in its own step, which the tools' step checks read.
#include <vector>

#include "core/LevelController.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider2D.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Bowl.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/Cutter.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/ILevelStepCheckable.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/RollingPin.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/SpreadTool.h"

namespace Games::PizzaMaking {

class PizzaMakingController : public LevelController, public ILevelStepCheckable {
public:
    // Where the star effect of a finished stage appears.
    static constexpr engine::Vector3 kStarPosition{0, 0.8f, 0};

    // Set in the scene
    int _step = 0;  // the first stage's number; each finished stage adds 1
    engine::Ref<RollingPin> _rollingPin;
    engine::Ref<Spoon> _spoonSauce;
    engine::Ref<Cheese> _cheese;
    engine::Ref<engine::PaintableTexture> _sauceTexture;   // its object starts inactive
    engine::Ref<engine::PaintableTexture> _cheeseTexture;  // its object starts inactive
    std::vector<engine::Ref<Bowl>> _bowls;
    std::vector<engine::Ref<engine::Collider2D>> _colliders;  // start disabled: the topping stage's
    std::vector<engine::Ref<Common::Item>> _mushroomItems;
    std::vector<engine::Ref<Common::Item>> _salamiItems;
    engine::Ref<engine::GameObject> _mushroomShadowGroup;
    engine::Ref<engine::GameObject> _salamiShadowGroup;
    std::vector<engine::Ref<engine::GameObject>> _mushroomShadows;  // one per slot of the mushroom box
    std::vector<engine::Ref<engine::GameObject>> _salamiShadows;    // one per slot of the salami box
    std::vector<engine::Ref<Cutter>> _cutters;                      // in cutting order, inactive
    engine::Ref<engine::Transform> _pizza;
    engine::Ref<engine::Transform> _cookedPizza;
    float _hideDuration = 1.0f;
    float _showDuration = 1.0f;
    engine::Template _starVfxPrefab;
    engine::Ref<engine::GameObject> _failedEffect;  // switches itself off once played

    bool TopingEnabled() const { return _topingEnabled; }

    void OnEnable() override;
    void OnDisable() override;

    int CurrentStep() const override { return _step; }
    void SetCurrentStep(int step) override { _step = step; }
    void HandleStepFailed() override;

private:
    void OnRollingPinCompleted();
    void OnSpoonSauceCompleted();
    void OnCheeseCompleted();
    void OnMushroomItemSelected(bool isSelected);
    void OnSalamiItemSelected(bool isSelected);
    // One kind's pick-up or release; the other kind is only read for the baking check.
    void OnToppingSelected(bool isSelected, const std::vector<engine::Ref<Common::Item>>& items,
                           engine::GameObject* shadowGroup,
                           const std::vector<engine::Ref<engine::GameObject>>& shadows,
                           const std::vector<engine::Ref<Common::Item>>& others);
    void OnBake();
    void OnCutterCompleted(int index);
    void SpawnStar();

    bool _topingEnabled = false;
};

}  // namespace Games::PizzaMaking
