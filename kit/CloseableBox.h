#pragma once
// A slot box with an open and a closed look; the item whose settle fills it closes it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/ICloseable.h"
#include "kit/ItemBox.h"

namespace Games::Common {

class CloseableBox : public ItemBox, public ICloseable {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _openObj;  // a box that is never opened may leave it unset
    engine::Ref<engine::GameObject> _closeObj;
    bool _isClosed = false;
    std::shared_ptr<engine::AudioClip> _openedSfx;
    std::shared_ptr<engine::AudioClip> _closedSfx;

    bool IsClosed() const override { return _isClosed; }
    void Open() override;
    void Close() override;
    // Locks every item it holds in place (their colliders stay on).
    void DisableSelectChild();
};

}  // namespace Games::Common
