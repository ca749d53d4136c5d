#pragma once
// The baking scene: the cakes go onto the oven's tray, are glazed with the brush, and bake.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "kit/BaseStep.h"
#include "kit/CleaningTool.h"
#include "kit/Item.h"
#include "kit/Toolbox.h"

namespace Games::MoonCake {

class Cake : public Common::Item {
public:
    // Set in the scene
    std::shared_ptr<engine::Sprite> _cookedSprite;
    engine::Ref<engine::GameObject> _painter;  // the glaze layer, shown while on the tray

    void OnHolded(Common::SlotData* slot) override;
    void OnCooked();
};

class Microwave : public engine::Component {
public:
    // Set in the scene
    engine::Vector3 _showPos, _hidePos;  // local
    float _showHideSpeed = 0.5f;
    std::shared_ptr<engine::AudioClip> _openSfx, _closeSfx;
    float _openCloseSpeed = 1.0f;
    engine::Ref<engine::Transform> _tray;  // carries a collider: the cakes' slot box
    engine::Ref<engine::SpriteRenderer> _effect;
    std::array<engine::Ref<engine::GameObject>, 2> _doors;  // closed, open
    std::vector<engine::Ref<engine::SpriteRenderer>> _lightRenderers;

    engine::Event<> onCompleted;  // cooked, and open again

    void Awake() override;
    void Show();
    void Hide();
    void Open();
    void Close();

private:
    engine::Routine IECook();
    void EnableTray(bool on);

    engine::Ref<engine::AudioSource> _audioSource;
};

class Step3 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Microwave> _microwave;
    engine::Ref<Common::Toolbox> _brushToolbox;
    std::vector<engine::Ref<Cake>> _cakes;
    engine::Ref<Common::CleaningTool> _brush;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCakeHolded(const Common::SlotData& slot);
    void OnBrushSelected(bool selected);
    void OnMicrowaveCompleted();
};

}  // namespace Games::MoonCake
