#pragma once
// A place on the stove where things go back in their order: a thing meant for slot a > 0 waits until slot
// a - 1 holds something (the pans only go on once the burner stand is in).
#include "kit/ItemBox.h"

namespace Games::StoveCleaning {

class StoveBox : public Games::Common::ItemBox {
public:
    bool TryAddItem(Games::Common::Item* item, Games::Common::SlotData*& slotData) override;
};

}  // namespace Games::StoveCleaning
