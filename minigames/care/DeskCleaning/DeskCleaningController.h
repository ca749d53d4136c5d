#pragma once
// Tidying the desk: while an item is held the outlines of the places fade in to show where things go, and
// fade out again on the release; the release that leaves every item in a place wins.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/PuzzleController.h"

namespace Games::DeskCleaning {

class DeskCleaningController : public PuzzleController {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::SpriteRenderer>> _shadowRenderers;

    void OnItemSelected(bool isSelected) override;

private:
    engine::Sequence _fadeSequence;
};

}  // namespace Games::DeskCleaning
