#pragma once
// Turns every painted hit on its object into a scene event, whatever the hit.
#include "engine/core/Core.h"
#include "engine/paint/Paintable.h"

class HandleHitable : public engine::Component, public engine::IHitPoint {
public:
    // Set in the scene
    engine::SceneEvent<> onHited;

    void HandleHitPoint(bool, int, float, int, const engine::Vector3&, const engine::Quaternion&) override {
        onHited.Invoke();
    }
};
