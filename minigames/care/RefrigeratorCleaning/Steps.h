#pragma once
// The refrigerator's three scenes: opening it, clearing and wiping it, and restocking it. Each raises its
// finish event when its task is done; the scene wires those events on to the next scene or to the win.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "kit/Item.h"
#include "kit/SlotData.h"

namespace Games::RefrigeratorCleaning {

class BaseStep : public engine::Component {
public:
    // Set in the scene
    engine::SceneEvent<> onFinishEvent;

    virtual void Show() { gameObject()->SetActive(true); }
    virtual void Hide() { gameObject()->SetActive(false); }
};

class Step1 : public BaseStep {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _openSfx;
    engine::Ref<engine::Transform> refrigerator;  // the door that slides open
    engine::Vector3 movePos;                      // local
    engine::EaseType ease = engine::EaseType::OutQuad;
    float moveTime = 0.6f;

    void OpenRefrigerator();
};

class Step2 : public BaseStep {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _failedEffect, _cleaningEffect;
    engine::Ref<engine::Transform> _recycleBin;

    void OnStepFailed();
    void OnCleanCompleted();
};

class Step3 : public BaseStep {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _itemsContainer;
    std::vector<engine::Ref<Games::Common::Item>> _items;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemHolded(const Games::Common::SlotData& slot);
};

}  // namespace Games::RefrigeratorCleaning
