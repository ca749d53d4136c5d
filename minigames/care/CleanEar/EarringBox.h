#pragma once
// The jewellery box the earrings go into: full, it closes and slides out of view; at the end it comes back
// open, and taking the last earring out of it is the level's last task.
#include "engine/core/Core.h"
#include "kit/CloseableBox.h"

namespace Games::CleanEar {

class EarringBox : public Common::CloseableBox {
public:
    // Set in the scene
    engine::Vector3 _hidePos;  // local, out of view
    float _delay = 0.5f;       // before it slides away
    float _duration = 1.0f;    // each slide

    engine::Event<> onHided;    // it has slid away
    engine::Event<> onEmptied;  // its last earring has been taken out

    bool IsReturned() const { return _isReturned; }

    void Start() override;
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;
    void RemoveItem(Common::Item* item) override;
    void Close() override;
    // Back in view, open, its earrings free to be taken out.
    void Show();

private:
    engine::Vector3 _startPos;
    bool _isReturned = false;
};

}  // namespace Games::CleanEar
