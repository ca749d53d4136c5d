#pragma once
// The birthday cake: whip the cream, shake the pearls, place the eight strawberries, the five cherries
// and the bow, set the small candles, then the big candle lights the cake and wins. The controller counts
// the steps itself, so the pieces' step checks can tell a piece moved over the cake out of turn; while
// such a failure stands the held piece finds no place.
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/Cake.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/CakePiece.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/Whipping.h"
#include "minigames/cooking-and-puzzles/PizzaMaking/ILevelStepCheckable.h"

namespace Games::BirthdayCake {

class BirthdayCakeController : public LevelController, public ILevelStepCheckable {
public:
    // Indexes into _items.
    static constexpr int kBow = 0;
    static constexpr int kFirstStrawberry = 1, kLastStrawberry = 8;
    static constexpr int kFirstCherry = 9, kLastCherry = 13;
    static constexpr int kBigCandle = 14;
    static constexpr size_t kItemCount = 15;

    // Set in the scene
    int _step = 0;
    engine::Ref<engine::GameObject> _correctEffect;
    engine::Ref<engine::GameObject> _failedEffect;
    engine::Ref<Whipping> _whipping;
    engine::Ref<engine::PaintableTexture> _creamPaintable;
    std::shared_ptr<engine::Texture2D> _creamTexture;
    engine::Ref<engine::SpriteRenderer> _creamCover;
    engine::Ref<Cake> _cake;
    std::vector<engine::Ref<Common::Item>> _items;
    engine::Ref<Pearl> _pearl;
    engine::Ref<Candle> _candle;
    std::vector<engine::Ref<engine::BoxCollider2D>> _boxColliders;

    bool IsStepFailed() const { return _isStepFailed; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    int CurrentStep() const override { return _step; }
    void SetCurrentStep(int step) override { _step = step; }
    void HandleStepFailed() override;
    void HandleStepCompleted();

private:
    Common::Item* ItemAt(int index) const;
    bool AllHolded(int first, int last) const;
    void EnableBoxColliders(bool enabled);
    void OnItemSelected(bool isSelected);
    void OnStrawberryHolded(const Common::SlotData& slot);
    void OnCherryHolded(const Common::SlotData& slot);
    void OnBowtieHolded(const Common::SlotData& slot);
    void OnBigCandleHolded(const Common::SlotData& slot);
    void OnWhippingCompleted();

    bool _isItemSelected = false;
    bool _isStepFailed = false;
};

}  // namespace Games::BirthdayCake
