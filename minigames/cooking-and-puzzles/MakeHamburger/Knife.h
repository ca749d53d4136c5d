#pragma once
// The knife of a cutting board: it can be tapped only while a vegetable lies on its board; a tap strokes
// it across, the slices show half-way, and it jumps back when the stroke is over.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::MakeHamburger {

class Vegetable;

class Knife : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _knifeSR;
    engine::Ref<engine::Collider2D> _collider;  // on only while there is something to cut
    std::shared_ptr<engine::Sprite> _horKnifeSprite;  // resting
    std::shared_ptr<engine::Sprite> _verKnifeSprite;  // cutting
    engine::Vector3 _startPos;  // world positions of the stroke
    engine::Vector3 _endPos;
    std::shared_ptr<engine::AudioClip> _cutSfx;
    float _moveTime = 1.0f;
    float _cutDelayTime = 0.5f;

    void Start() override;
    void SetVegetable(Vegetable* vegetable);
    // Wired to a tap on the knife.
    void Cut();

private:
    engine::Routine IECut();

    engine::Ref<Vegetable> _vegetable;
};

}  // namespace Games::MakeHamburger
