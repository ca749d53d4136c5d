#pragma once
// The dog: its two faces, its fluffed fur, and the wounds the bandages go on.
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Games::HelpTheDog {

class BandageTool;

class DogSkin : public engine::Component {
public:
    // One wound and the bandage that covers it.
    struct BandageArea {
        engine::Ref<engine::GameObject> graphic;  // the bandage, hidden until placed
        engine::Vector3 position;                 // the wound's centre, world
        float radius = 0.5f;

        engine::Vector2 Position() const { return {position.x, position.y}; }
        float Radius() const { return radius; }
        bool IsHandled() const { return graphic && graphic->activeSelf(); }
        void SetActiveGraphic(bool active) {
            if (engine::GameObject* go = graphic.get()) go->SetActive(active);
        }
        bool CheckInside(const engine::Vector3& point) const {
            return (position - point).magnitude() < radius;
        }
    };

    // Set in the scene
    engine::Ref<engine::SpriteRenderer> sprHappy, sprSad, sprFur;
    engine::Ref<engine::ParticleSystem> fxBandage;
    std::vector<BandageArea> bandageAreas;

    // The fur's alpha goes down by `step` (up for a negative one), within 0..1; true once it is 0.
    bool DoSmoothHair(float step);
    // Bandages every open wound under the tool's drop point: how many were new, and whether all are on.
    std::pair<int, bool> TryEnableBandage(const BandageTool& bandageTool);

    // For scene events.
    void DoSad(float duration);
    void DoHappy(float duration);
    void DoSuffleHair();
};

}  // namespace Games::HelpTheDog
