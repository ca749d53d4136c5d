#pragma once
// The mixing scene: three cups poured into the bowl, stirred twice with the spoon in between.
#include <array>

#include "core/FailedStepChecker.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "kit/BaseStep.h"
#include "kit/DraggableTool.h"

namespace Games::MoonCake {

class Bowl : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> pourPoint;
    int currentStep = 1;  // 1 to 6
    // [0] first pour, [1] second pour, [2] first mix, [3] third pour, [4] the batter
    std::array<engine::Ref<engine::SpriteRenderer>, 5> _waterRenderers;

    engine::Event<> onPourCompleted, onMixCompleted;

    void OnPour(int step, float duration);
    void OnMix(int step, float duration);
};

class Cup : public Common::DraggableTool {
public:
    // Set in the scene; _activeSteps[0] is the bowl step it pours in
    engine::Ref<engine::Transform> _mask;  // the liquid inside
    engine::Ref<engine::GameObject> _water, _pourEffect;
    float _pourDur = 1.5f;

    void Awake() override;
    using DraggableTool::OnDeselected;
    void OnDeselected() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

class Spoon : public Common::DraggableTool {
public:
    // Set in the scene; _activeSteps are the bowl steps it mixes in
    float _mixDuration = 1.5f;

    engine::Event<> onCompleted;

    void Awake() override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

class Step1 : public Common::BaseStep {
public:
    // Set in the scene
    engine::Ref<Bowl> _bowl;
    engine::Ref<Spoon> _spoon;
    engine::Ref<FailedStepChecker> _checker;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBowlStateChanged();
    void OnSpoonSelected(bool selected);
    void OnSpoonCompleted();
};

// The first entry of a tool's steps, or 0.
int FirstStep(const Common::Tool& tool);

// The component of type T on the one collider found at `point` on `layers`.
template <typename T>
T* ProbeAt(engine::Vector3 point, int layers) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({point.x, point.y}, layers);
    return hit ? hit->GetComponent<T>() : nullptr;
}

}  // namespace Games::MoonCake
