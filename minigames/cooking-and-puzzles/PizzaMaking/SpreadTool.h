#pragma once
// A tool that spreads one layer over the pizza (the sauce spoon, the cheese): its brush paints where it
// goes, and a release with the layer at least 90 percent covered completes the layer once. The scene
// wires the tool's finger selection to OnSelect and OnDeselect.
#include "engine/core/Core.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::PizzaMaking {

class SpreadTool : public engine::Component {
public:
    static constexpr float kCompleteRatio = 0.9f;

    // Set in the scene
    engine::Ref<engine::GameObject> _painter;
    engine::Ref<engine::ChangeCounter> _changeCounter;

    // Raised once, when the layer is completed.
    engine::Event<> onCompleted;

    bool IsDone() const { return _isDone; }

    void Start() override;
    void OnSelect();
    void OnDeselect();

protected:
    // The pick-up turn of the tool, if it has one (joined to the sequence); and its undoing.
    virtual void JoinSelectTurn(engine::Sequence&) {}
    virtual void JoinDeselectTurn(engine::Sequence&) {}

private:
    void Complete();

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Vector3 _startPos;
    engine::Sequence _sequence;
    bool _isDone = false;
};

// The sauce spoon: it tilts to its held angle while it is held.
class Spoon : public SpreadTool {
public:
    // Set in the scene
    float _selectedAngle = 0.0f;  // z degrees while held

protected:
    void JoinSelectTurn(engine::Sequence& sequence) override;
    void JoinDeselectTurn(engine::Sequence& sequence) override;
};

// The cheese: its brush waits until the sauce is done.
class Cheese : public SpreadTool {
public:
    void ActivePainter();
};

}  // namespace Games::PizzaMaking
