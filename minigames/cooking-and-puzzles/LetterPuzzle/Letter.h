#pragma once
// The envelope: once the scene is up it takes the pieces in, slides into view, opens, and throws the
// pieces out across the table one after another (the first to its own spot, the rest at random, never
// below the table's line), then slides away and switches off.
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace Games::LetterPuzzle {

class Letter : public engine::Component {
public:
    static constexpr float kScatterRadius = 3.5f;
    static constexpr float kPieceMove = 0.3f;  // seconds a piece flies
    static constexpr float kPieceGap = 0.2f;   // seconds between two pieces

    // Set in the scene
    engine::Ref<engine::GameObject> _closeObj;  // the closed flap
    engine::Vector3 _showPos, _hidePos;         // local
    float _showSpeed = 0.5f, _hideSpeed = 0.5f;  // seconds of each slide
    std::vector<engine::Ref<engine::Transform>> _items;  // in the order they come out
    engine::Vector3 _rootPos{-2.45f, -0.495f, 0};        // world; where the first piece goes

    void Start() override;
    void Show();
    void Hide();

private:
    engine::Routine IEStart();
    engine::Routine IEOpen();
    // A piece is not picked up while it is in the envelope or in the air: the flight would fight the finger.
    static void SetPickable(engine::Transform* piece, bool pickable);

    engine::Tween _slide;
};

}  // namespace Games::LetterPuzzle
