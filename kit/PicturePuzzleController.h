#pragma once
// The picture puzzle: pieces dropped into the slot boxes, an effect where each one lands, and the finished
// picture in place of the boxes at the end.
#include <vector>

#include "kit/PuzzleController.h"
#include "kit/SlotData.h"

class PicturePuzzleController : public PuzzleController {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _pictureObj;
    engine::Ref<engine::GameObject> _boxHolder;
    engine::Template _holdedVfx;

    void Start() override;
    void OnDestroy() override;
    void CompleteLevel() override;

private:
    void OnItemHolded(Games::Common::Item* item, const Games::Common::SlotData& slot);

    std::vector<int> _holdedTokens;  // one per entry of _items
};
