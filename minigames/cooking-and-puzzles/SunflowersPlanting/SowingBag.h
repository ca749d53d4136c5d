#pragma once
// What the seed bag and the fertilizer bag share: held high over a sunflower they can treat, a batch of
// their pieces falls on it and it reacts once the batch has landed; over anything else they only
// sprinkle. They rest in a tray and slide in when their turn comes.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::SunflowersPlanting {

class Sunflower;

class SowingBag : public engine::SelectableBehaviour {
public:
    // At or below this height a held bag does nothing.
    static constexpr float kLowestHeight = -3.0f;

    // Set in the scene
    engine::Vector3 _showPos;    // local, in the tray
    engine::Vector3 _selectRot;  // local Euler angles while held
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Template _piecePrefab;
    int _layerMask = 0;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    float _dropSpeed = 5.0f;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    // Slides into the tray, then can be picked up.
    void OnShow();

protected:
    virtual bool CanTreat(const Sunflower& sunflower) const = 0;
    virtual void Mark(Sunflower& sunflower) = 0;
    virtual void OnLanded(Sunflower& sunflower) = 0;
    virtual int BatchSize() const = 0;
    virtual engine::Vector3 PieceLocalPosition() const = 0;
    virtual float SprinkleInterval() const = 0;
    // A piece's fall to `height`: its ease and start.
    virtual engine::Tween Fall(engine::Transform* piece, float height, float duration) const = 0;
    // The first look under the mouth: during the pick-up, or at the end of its frame.
    virtual bool ChecksAtPickUp() const = 0;
    virtual void OnBackInTray() {}

private:
    engine::Routine IESowSeed();
    void CheckBelow();
    // A batch falling to the hit object's height; `onLanded` runs once the whole batch is down.
    void DropBatch(engine::Transform* hit, std::function<void()> onLanded);
    void SetSelectable(bool on);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Sequence _sequence;
    engine::Coroutine _sowSeedCO;
    float _timer = 0;
};

}  // namespace Games::SunflowersPlanting
