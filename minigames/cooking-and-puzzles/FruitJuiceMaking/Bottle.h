#pragma once
// The blender jar: the fruit goes into its box, the blender blends it, and once it may be lifted the finger
// carries it over the cup, where it pours by itself and goes back to its place for good.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "kit/IPourable.h"
#include "kit/ItemBox.h"

namespace Games::FruitJuiceMaking {

class Bottle : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::SpriteRenderer> _blendedJuiceSR;
    float _blendInterval = 0.1f;
    std::vector<std::shared_ptr<engine::Sprite>> _blendedJuiceSprites;
    engine::Ref<engine::SpriteRenderer> _pouredJuiceSR;
    std::vector<std::shared_ptr<engine::Sprite>> _pouredJuiceSprites;
    int _layerMask = 0;       // probed below the spout for a vessel
    engine::Vector3 _offset;  // where the jar stands from the vessel while it pours
    engine::Ref<engine::Transform> _rotator;
    engine::Ref<engine::GameObject> _waterEffect;
    float _pourDuration = 3.0f;

    engine::Event<> onCompleted;  // the blending has ended

    bool IsFilled() const { return _isFilled; }
    bool IsBlended() const { return _isBlended; }
    bool IsPoured() const { return _isPoured; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    void OnFilled();
    void CheckPour();
    void Blend();
    void StopBlend();
    void EnableSelectable(bool enabled);

private:
    void Pour(engine::Component* vessel);
    void Show(engine::SpriteRenderer* r, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
              size_t i);
    engine::Routine IEBlend();
    engine::Routine IEWaitForBlendSound();
    engine::Routine IEPour(engine::Ref<engine::Component> vessel, float duration);

    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<Games::Common::ItemBox> _box;
    engine::Vector3 _startPos;
    engine::Coroutine _blendCO;
    std::vector<Games::Common::Item*> _fruit;  // scratch for the blend, kept to avoid reallocating
    engine::Sequence _sequence;
    bool _isSelected = false;
    bool _isFilled = false, _isBlended = false, _isPoured = false;
};

}  // namespace Games::FruitJuiceMaking
