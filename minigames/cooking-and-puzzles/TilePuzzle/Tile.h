#pragma once
// A square of the picture that turns a quarter turn clockwise at every tap. It is right when its up-left
// corner points at the world origin, the middle of the arrangement.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::TilePuzzle {

class Tile : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::SpriteRenderer> _finalRenderer;  // faded in at the end
    engine::Ref<engine::ParticleSystem> _placeVfx;
    std::shared_ptr<engine::AudioClip> _selectSfx, _placeSfx;
    engine::Ref<engine::SpriteRenderer> _renderer;  // null: the first one in the tile's children
    std::string _defaultLayer = "Default";
    std::string _selectedLayer = "SelectedItem";

    engine::Event<> onPlaced;  // at every tap, before the turn is shown

    bool IsCorrect() const { return _isCorrect; }

    void Awake() override;
    void OnSelected(engine::TouchController* select) override;

    // Switches the collider: a tile without it cannot be tapped.
    void EnableSelect(bool enabled);
    // Turns the tile one to three quarter turns after a short wait; it can be tapped again once it rests.
    void RandomRotation();
    void ShowFinal();

private:
    // Whether the tile is right once it has turned `extraDegrees` more about z.
    bool CheckCorrect(float extraDegrees) const;

    engine::Ref<engine::Collider2D> _collider;
    engine::Sequence _sequence;
    engine::Tween _scrambleTween;
    bool _isCorrect = false;
};

}  // namespace Games::TilePuzzle
