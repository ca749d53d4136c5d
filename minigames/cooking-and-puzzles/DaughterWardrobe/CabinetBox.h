#pragma once
// A wardrobe cabinet: a tap opens or closes it, and it takes clothes only while it is open. A full cabinet
// ignores the tap.
#include "kit/CloseableBox.h"

namespace Games::DaughterWardrobe {

class CabinetBox : public Games::Common::CloseableBox {
public:
    bool TryAddItem(Games::Common::Item* item, Games::Common::SlotData*& slotData) override;
    // The scene's tap on the cabinet.
    void OnSelected();
};

}  // namespace Games::DaughterWardrobe
