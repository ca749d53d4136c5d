#pragma once
// The nesting-doll level: the biggest doll slides in and a hand lifts its top half off; a hand above the
// screen then sways each smaller doll from side to side until a touch lets it fall. A doll fitted into
// the open one below has its top half lifted in turn; a miss is carried off and comes again. Once the
// smallest is fitted, the top halves go back on and the level is won.
#include <memory>
#include <stack>
#include <vector>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/Doll.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/DynamicDoll.h"

namespace Games::DollPuzzle {

class DollPuzzleController : public LevelController {
public:
    static constexpr int kLastLevel = 6;

    // Set in the scene
    std::shared_ptr<engine::AudioClip> _dropSfx;   // a doll let go
    std::shared_ptr<engine::AudioClip> _placeSfx;  // a top half set down
    engine::Ref<Doll> _firstDoll;
    engine::Vector3 _dollPos;    // local: where the biggest doll stands
    engine::Vector3 _coverPos;   // where the lifted top halves wait
    std::vector<engine::Template> _dollPrefabs;           // template k is the doll of level k + 1
    std::vector<engine::Ref<engine::Transform>> _hands;   // left, right, top
    std::vector<engine::Ref<engine::Transform>> _borders;  // left and right walls

    // Read by tests and the scene.
    engine::Vector2 Limit() const { return _limit; }
    DynamicDoll* Current() const { return _current.get(); }
    bool IsReady() const { return _isReady; }
    size_t FittedCount() const { return _dollStack.size(); }

    void Start() override;
    void Update() override;

    void OnDollPlaced(Doll* doll);
    void OnDollDropped(Doll* doll);
    void SpawnDoll(int level);
    void Move();
    bool IsUITouched() const;

private:
    engine::Routine IEFinish();
    engine::Transform* Hand(size_t index) const;
    void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip) const;

    std::stack<engine::Ref<Doll>> _dollStack;
    engine::Vector2 _limit;
    engine::Ref<DynamicDoll> _current;
    engine::Sequence _moveSequence, _handSequence;
    engine::Tween _moveTween;
    bool _isReady = false;
    bool _isFirstTime = true;
};

}  // namespace Games::DollPuzzle
