#pragma once
// One scene of hamsters: its icons light up as its hamsters are found, its scenery shakes now and then,
// and once all are found it reports its number (the hamsters slide away first, except in the last scene).
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/Hamster.h"
#include "minigames/cooking-and-puzzles/HamsterSeeking/TouchableObject.h"

namespace Games::HamsterSeeking {

class StepController : public engine::Component {
public:
    // Set in the scene
    int _step = 1;  // 1 for the first scene, the number of scenes for the last
    bool _isFinal = false;
    engine::Ref<engine::GameObject> _group;
    std::vector<engine::Ref<engine::Image>> _images;  // one per hamster, same order
    std::vector<engine::Ref<Hamster>> _hamsters;
    std::vector<engine::Ref<TouchableObject>> _animations;
    engine::Color _activeColor = engine::Color(1, 1, 1, 1);

    engine::Event<int> onCompleted;

    void OnEnable() override;
    void OnDisable() override;
    void Show();
    void Hide();

private:
    engine::Routine IEPlayAnim();
    void OnHamsterFound(Hamster* hamster);

    engine::Coroutine _playAnim;
    bool _playing = false;
};

}  // namespace Games::HamsterSeeking
