#pragma once
// The fourth part: the pot that fills when something is poured into it, and the bowl of cut peaches that
// pours into whatever vessel it is let go over.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/IPourable.h"

namespace Games::PeachJamMaking {

class Pot : public engine::Component, public IPourable {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _waterRenderer;  // the fill, clear and small until poured
    engine::Event<> onCompleted;

    bool IsFilled() const { return _isFilled; }
    void OnPour(float duration) override;

private:
    engine::Sequence _sequence;
    bool _isFilled = false;
};

// Carried over a vessel and let go, it tips and pours its load once; let go elsewhere, it goes back.
class PourBowl : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _spout;       // where the pour leaves it
    engine::Ref<engine::GameObject> _content;    // its load, gone once poured
    engine::Ref<engine::GameObject> _stream;     // shown while it pours
    int _targetLayer = 0;
    float _pourDuration = 1.5f;
    std::shared_ptr<engine::AudioClip> _pourSfx;

    bool IsPoured() const { return _isPoured; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    void Back();

    engine::Vector3 _startPos;
    engine::Sequence _sequence;
    bool _isPoured = false;
};

}  // namespace Games::PeachJamMaking
