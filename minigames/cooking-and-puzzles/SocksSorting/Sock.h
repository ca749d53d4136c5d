#pragma once
// A sock on the line. Dropped on a sock whose place number has the same parity the two change places;
// dropped anywhere else it glides back to where it was picked up.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::SocksSorting {

class Sock : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int index = 0;  // the place it lies in now
    std::shared_ptr<engine::AudioClip> _selectSfx, _dropSfx;
    int _layerMask = 0;  // the layers probed for another sock at the release

    engine::Event<> onDropped;  // after a swap has finished moving

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    void Swap(Sock* other);
    void Back();

private:
    void SetSortingLayer(const char* layer);
    void EnableCollider(bool enabled);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Collider2D> _collider;
    engine::Vector3 _offset;
    engine::Vector3 _startPos;
    engine::Vector3 _startScale{1, 1, 1};
};

}  // namespace Games::SocksSorting
