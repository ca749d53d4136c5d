/*
 * Brings a flock of birds in from the screen's edges to random free places, then keeps account of
 * who sits where until the win rule holds. Start measures the edges and sets the flock's size, and
 * IEInitialize sends the birds off one by one. From then on RemoveBird and TryAddBird move birds
 * between _slotsDict and _flyingBirds and reapply the flying rule; TryAddBird also tests for the
 * win.
 */
#include "minigames/cooking-and-puzzles/BirdPuzzle/BirdPuzzleController.h"

#include <algorithm>
#include <cstdlib>

#include "core/GameController.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "kit/SceneValue.h"

namespace Games::BirdPuzzle {

using engine::Vector3;

void BirdPuzzleController::Start() {
    LevelController::Start();
    _camera = engine::Camera::main();
    if (engine::Camera* cam = _camera.get()) {
        float h = static_cast<float>(engine::Screen::height() / 2);
        leftLimit = cam->ScreenToWorldPoint({0, h, 0});
        rightLimit = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), h, 0});
    }
    _slotsDict.clear();
    _flyingBirds.clear();

    // Each bird draws a place no other bird has; with fewer places than birds the last ones would draw
    // for ever, so only as many birds as there are places fly in.
    std::vector<engine::Transform*> places;
    for (auto& slot : _slots)
        if (slot && std::find(places.begin(), places.end(), slot.get()) == places.end()) places.push_back(slot.get());
    _flockSize = _birds.size();
    if (places.size() != _birds.size() || places.size() != _slots.size()) {
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_slots holds {0} distinct places for {1} birds; they must be as many",
                                 static_cast<int>(places.size()), static_cast<int>(_birds.size())));
        _flockSize = std::min(_flockSize, places.size());
    }
    for (auto& b : _birds) {
        Bird* bird = b.get();
        if (!bird) continue;
        if (engine::Random::Range(0, 2) == 1) {
            bird->transform()->SetPosition(rightLimit);
            bird->Flip(false);
        } else {
            bird->transform()->SetPosition(leftLimit);
            bird->Flip(true);
        }
    }
    StartCoroutine(IEInitialize());
}

engine::Routine BirdPuzzleController::IEInitialize() {
    co_await engine::WaitForEndOfFrame{};
    for (size_t b = 0; b < _flockSize; ++b) {
        Bird* bird = _birds[b].get();
        if (!bird) continue;
        engine::Transform* slot = nullptr;
        // Draws again until it hits a place not yet in _slotsDict. Earlier turns took at most b
        // places and b is below _flockSize, so a free one is left.
        do {
            slot = _slots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_slots.size())))].get();
        } while (!slot || _slotsDict.count(slot));
        _slotsDict[slot] = bird;
        bird->Initialize(slot);
        co_await engine::WaitForSeconds(0.5f);
    }
    for (auto& bird : _birds)
        if (bird) bird->EnableSelect(true);
}

Bird* BirdPuzzleController::BirdOn(engine::Transform* slot) const {
    auto it = _slotsDict.find(slot);
    return it == _slotsDict.end() ? nullptr : it->second.get();
}

void BirdPuzzleController::ApplyFlyingRule() {
    const size_t n = _flyingBirds.size();
    for (size_t i = 0; i < n; ++i) {
        Bird* bird = _flyingBirds[i].get();
        if (!bird) continue;
        // The size test comes first because n - 2 would wrap round for fewer than two birds. With
        // four freed, n - 2 is 2: birds 0 and 1 are held back, 2 and 3 may fly.
        if (n > 2 && i < n - 2)
            bird->EnableFly(false);
        else
            bird->EnableFly(true);
    }
}

// The bird is looked up before its entry is nulled. The key stays with a null bird, which marks
// the place as free and makes IsCompleted fail.
void BirdPuzzleController::RemoveBird(engine::Transform* slot) {
    if (Bird* bird = BirdOn(slot)) _flyingBirds.push_back(bird);
    ApplyFlyingRule();
    _slotsDict[slot] = nullptr;
}

// A refusal changes nothing, so the bird stays among the flying ones. If A, B and C were freed in
// that order and C perches, A and B are left and the rule lets A fly again.
bool BirdPuzzleController::TryAddBird(engine::Transform* slot, Bird* bird) {
    if (BirdOn(slot)) return false;
    _slotsDict[slot] = bird;
    _flyingBirds.erase(std::remove_if(_flyingBirds.begin(), _flyingBirds.end(),
                                      [bird](const engine::Ref<Bird>& b) { return b.get() == bird; }),
                       _flyingBirds.end());
    ApplyFlyingRule();
    if (IsCompleted()) {
        for (auto& b : _birds)
            if (b) b->Sing();
        engine::DelayedCall(1.0f, [] { GameController::Instance()->GameWin(); }, true).SetTarget(this);
    }
    return true;
}

// An empty list passes. The form i + 1 < h avoids h - 1, which would wrap at zero. For 1 2 5 4 3,
// h is 2: the pairs 1-2, 5-4 and 4-3 are compared, 2-5 is not.
bool RopesInOrder(const std::vector<int>& levels) {
    const size_t count = levels.size();
    const size_t h = count / 2;
    auto neighbours = [&](size_t a) { return std::abs(levels[a] - levels[a + 1]) == 1; };
    // The two ropes' inner ends (h - 1 and h) are not neighbours.
    for (size_t i = 0; i + 1 < h; ++i)
        if (!neighbours(i)) return false;
    for (size_t j = h; j + 1 < count; ++j)
        if (!neighbours(j)) return false;
    return true;
}

// The map is sorted by pointer, so the levels are gathered through _slots, whose order is the
// order along the ropes.
bool BirdPuzzleController::IsCompleted() const {
    for (const auto& [slot, bird] : _slotsDict)
        if (!bird) return false;
    std::vector<int> levels;
    for (const auto& slot : _slots) {
        Bird* bird = BirdOn(slot.get());
        if (!bird) return false;  // a place no bird was given
        levels.push_back(bird->level);
    }
    return RopesInOrder(levels);
}

}  // namespace Games::BirdPuzzle
