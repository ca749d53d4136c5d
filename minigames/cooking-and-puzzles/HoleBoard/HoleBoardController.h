#pragma once
// The peg board: each piece fits one hole. While a piece is held the holes light up to show where things
// go, and fade again on its release; the release that leaves every piece in its hole wins.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/PuzzleController.h"

namespace Games::HoleBoard {

class HoleBoardController : public PuzzleController {
public:
    // Set in the scene
    std::vector<engine::Ref<engine::SpriteRenderer>> _hintRenderers;  // hidden at first

    void OnItemSelected(bool isSelected) override;

    void ShowHintLayer();
    void HideHintLayer();

private:
    engine::Sequence _hintSequence;
};

}  // namespace Games::HoleBoard
