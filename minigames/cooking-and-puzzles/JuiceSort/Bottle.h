#pragma once
// A vessel of juice: the bottle of a sub-level, and the base of its cups. It swings over a cup and tilts
// while the finger stays down; juice leaves it whenever the tilt lowers what it can still hold below what
// it holds. Levels are in the liquid shader's units: -0.5 draws empty.
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::JuiceSort {

class Cup;

// At or below this a vessel counts as empty.
inline constexpr float kEmptyLevel = -0.49f;

class Bottle : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<engine::SpriteRenderer> _mask;  // the liquid, on a "Liquid" material
    engine::AnimationCurve _fillAmountCurve;    // rotator angle (0 to 360) -> level it can still hold
    engine::AnimationCurve _scaleRotateCurve;   // rotator angle -> "_ScaleRotate"
    engine::Color _color = engine::Color::white();
    float _factor = 1.0f;
    float _fillAmount = -0.5f;
    engine::Ref<engine::Transform> _body;
    engine::Ref<engine::Transform> _rotator;
    float _pourAngle = 90.0f;  // degrees about z, in (0, 360)
    float _pourSpeed = 1.0f;
    engine::Vector3 _showPos;
    engine::Vector3 _hidePos;
    bool _hideWhenEmpty = false;
    float _multiple = 1.0f;

    bool IsEmpty() const { return _isEmpty; }
    void SetIsEmpty(bool isEmpty) { _isEmpty = isEmpty; }
    float FillAmount() const { return _fillAmount; }

    void Start() override;
    virtual void Show();
    virtual void Hide();
    virtual void Back();
    void Pour(Cup* cup);
    engine::Routine IEPour(engine::Ref<Cup> cup);

protected:
    void SetSortingLayer(const std::string& layer);
    void SetMaskFloat(const char* property, float value);
    void HideLine();

    engine::Ref<GameManager> _manager;
    engine::Coroutine _pourCO;
    engine::Sequence _sequence;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    bool _isEmpty = false;
};

}  // namespace Games::JuiceSort
