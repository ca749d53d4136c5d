#pragma once
// The dough scene: roll the dough, cut it into four, fill each piece, wrap it with two taps and press it
// in the mould.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "kit/BaseStep.h"
#include "kit/DraggableTool.h"
#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::MoonCake {

class MixedFlour : public engine::Component {
public:
    // Set in the scene
    // [0], [1] before and after rolling; [2] to [6] the looks of the cutting
    std::array<engine::Ref<engine::SpriteRenderer>, 7> _renderers;
    engine::Ref<engine::Transform> left, right;  // a rolling stroke; the cutter starts at left
    std::array<engine::Ref<engine::Transform>, 3> cuttingPoints;

    void OnRolled(int step);
    void OnCutted(int step);
    void OnHide();
};

class RollingPin : public Common::DraggableTool {
public:
    // Set in the scene
    float _moveSpeed = 0.5f;  // seconds per stroke

    engine::Event<> onCompleted;

    void Awake() override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

class Cutter : public Common::DraggableTool {
public:
    // Set in the scene
    float _moveSpeed = 0.5f;  // seconds per cut
    std::shared_ptr<engine::AudioClip> _cuttingSfx;

    engine::Event<> onCompleted;

    void OnDeselected(engine::TouchController* select) override;
};

// One dough piece: takes one filling, then is wrapped by two taps and the mould's press.
class Batter : public Common::ItemBox {
public:
    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;  // after the 1st, 2nd and 3rd wrap
    std::shared_ptr<engine::AudioClip> _wrapSfx;
    std::shared_ptr<engine::Sprite> _matchaSprite;  // the first look when the filling took slot 1

    engine::Event<> onWrapped;  // at the second wrap

    bool IsWrapped() const { return _isWrapped; }

    void Start() override;
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void OnWrapped();

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::FingerSelectable> _selectable;
    int _index = 0;
    bool _isWrapped = false;
};

class Mold : public Common::DraggableTool {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _tail;  // the plunger
    std::shared_ptr<engine::AudioClip> _wrapSfx;

    using DraggableTool::OnDeselected;
    void OnDeselected() override;
    void OnDrag(engine::Vector2 delta) override;
    bool CheckComplete() override { return _count > 3; }

private:
    int _count = 0;
    bool _isWrapping = false;
};

class Step2 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<RollingPin> _rollingPin;
    engine::Ref<Cutter> _cutter;
    engine::Ref<engine::Transform> _tagGroup;  // the filling labels, slid in with the tray
    engine::Ref<engine::Transform> _fillingBox;
    std::vector<engine::Ref<Common::Item>> _fillingItems;
    std::vector<engine::Ref<Batter>> _batters;
    engine::Ref<Mold> _mold;
    engine::SceneEvent<> _onWrapCompleted;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRollingPinCompleted();
    void OnCutterCompleted();
    void OnMoldSelected(bool selected);
    void OnFillingItemHolded(const Common::SlotData& slot);
    void OnBatterWrapped();

    int _wrappedBatterCount = 0;
    bool _moldDone = false;
};

}  // namespace Games::MoonCake
