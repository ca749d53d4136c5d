#pragma once
// The care stage: the girl wiped with the towel, her hair combed, two plasters on her wounds, and her
// clothes put on in their order. Step2 completes a step for each and finishes with the last piece.
#include <memory>
#include <vector>

#include "core/PaintableTexture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "kit/BaseStep.h"
#include "kit/CleaningTool.h"
#include "kit/DraggableTool.h"

namespace Games::HelpPoorGirl {

class Bandage : public Common::DraggableTool {
public:
    // Set in the scene
    int _woundLayer = 0;  // mask
    std::shared_ptr<engine::AudioClip> _dropSfx;

    engine::Event<> onCompleted;

    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;
};

class Comb : public Common::DraggableTool {
public:
    // Set in the scene
    int _hairLayer = 0;  // mask

    engine::Event<> onCompleted;

    void Awake() override;
    using Common::DraggableTool::OnDeselected;
    void OnDeselected() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

// A piece of clothing in the wardrobe, dropped on the girl to put it on.
class Cloth : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int index = 0;           // the outfit it shows on the girl
    int requiredIndex = -1;  // the outfit that must be on first; below 1: none
    int _checkLayer = 0;     // the girl's layer (mask)
    float _backSpeed = 0.5f;
    std::shared_ptr<engine::AudioClip> _selectSfx, _dropSfx;

    engine::Event<Cloth*> onDropped;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    void OnBack();

private:
    void SetLayer(const char* layer);

    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Vector3 _startPos;
};

class Step2 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<engine::Collider2D> _wardrobeCollider;
    engine::Ref<engine::Transform> _table;
    engine::Ref<Common::CleaningTool> _towelTool;
    engine::Ref<Comb> _combTool;
    std::vector<engine::Ref<Bandage>> _bandages;
    std::vector<engine::Ref<Cloth>> _clothes;
    engine::Ref<::PaintableTexture> _dirtTexture;
    engine::Ref<engine::GameObject> _mouth;
    std::vector<engine::Ref<engine::GameObject>> _outfits;
    std::vector<engine::Ref<engine::Transform>> _effects;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTowelSelected(bool isSelected);
    void OnCombCompleted() { OnStepCompleted(); }
    void OnBandageCompleted();
    void OnClothDropped(Cloth* cloth);
    bool OutfitShown(int i) const;

    int _countBandage = 0;
};

// The change of scene between the stages: when shown it hides the room, shows the care stage and
// fades away.
class StageTransition : public engine::Component {
public:
    // Set in the scene
    engine::Ref<Common::BaseStep> _from, _to;

    void OnEnable() override;
};

}  // namespace Games::HelpPoorGirl
