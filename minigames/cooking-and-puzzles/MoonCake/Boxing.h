#pragma once
// The boxing scene (full boxes are sealed with the pin) and the plate scene (the cakes on the plate, then
// the cover).
#include <memory>
#include <vector>

#include "kit/BaseStep.h"
#include "kit/DraggableTool.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::MoonCake {

// Takes its cakes in slot order; sealed by the pin once full.
class CakeBox : public Common::ItemBox {
public:
    // Set in the scene
    engine::Vector3 _hidePos;  // local
    float _hideDuration = 0.5f;
    std::shared_ptr<engine::Sprite> _packagedSprite;  // shown by the item in slot 1
    engine::SceneEvent<> _onPackaged;

    bool IsPackaged() const { return _isPackaged; }
    engine::Vector3 PackPoint() const { return transform()->position() + engine::Vector3{1.5f, -0.5f, 0}; }

    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void OnPackaged();
    void OnHide();

private:
    bool _isPackaged = false;
};

class Pin : public Common::DraggableTool {
public:
    // Set in the scene
    float _moveSpeed = 3.0f;  // units per second
    std::shared_ptr<engine::AudioClip> _packSfx;

    void OnDeselected(engine::TouchController* select) override;
};

class Step4 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Pin> _pinTool;
    std::vector<engine::Ref<CakeBox>> _cakeBoxes;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPinSelected(bool selected);

    bool _done = false;
};

class Step5 : public Common::BaseStep {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::Item>> _cakes;
    engine::Ref<Common::Item> _cover;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCakeHolded(const Common::SlotData& slot);
    void OnCoverHolded(const Common::SlotData& slot);
};

}  // namespace Games::MoonCake
