/*
 * Runs the puzzle as a chain driven by taps. A tapped tile reports through onPlaced, OnTilePlaced
 * judges the tiles in play for _currentRound, and a solved round starts the coroutine that sets up
 * the next one or wins the level. _tiles starts as the first group and takes in the second later,
 * so the size of the check grows with it. Each setup coroutine raises _currentRound as its last
 * step, once the new tiles are ready to be judged.
 */
#include "minigames/cooking-and-puzzles/TilePuzzle/TilePuzzleController.h"

#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/core/Format.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SceneValue.h"

namespace Games::TilePuzzle {

using engine::EaseType;
using engine::Vector3;

namespace {
constexpr size_t kFirstRoundTiles = 4;
}

// Skips null groups and tiles itself, because the subscriptions do not wait for SceneIsPlayable.
std::vector<Tile*> TilePuzzleController::AllTiles() const {
    std::vector<Tile*> all;
    for (const auto& step : _steps)
        if (Step* s = step.get())
            for (const auto& tile : s->tiles)
                if (tile) all.push_back(tile.get());
    return all;
}

void TilePuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (Tile* tile : AllTiles()) tile->onPlaced.Add(this, &TilePuzzleController::OnTilePlaced);
}

void TilePuzzleController::OnDisable() {
    for (Tile* tile : AllTiles()) tile->onPlaced.Remove(this, &TilePuzzleController::OnTilePlaced);
    LevelController::OnDisable();
}

bool TilePuzzleController::SceneIsPlayable() {
    // The rounds index these directly: a short list would leave the level unwinnable or read past the end.
    if (_steps.size() < 2 || !_steps[0] || !_steps[1]) {
        Games::Common::ReportBadSceneValue(this, "_steps needs two groups of tiles");
        return false;
    }
    size_t first = 0;
    for (const auto& tile : _steps[0]->tiles)
        if (tile) ++first;
    // A null entry is refused even among enough tiles: 5 entries with 1 null give first = 4
    // against a size of 5. AllCorrect fails on null, so the second round could not be won.
    if (first < kFirstRoundTiles || first != _steps[0]->tiles.size()) {
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_steps[0] holds {0} tiles of {1} set; the first round needs at least 4", static_cast<int>(first),
                                 static_cast<int>(_steps[0]->tiles.size())));
        return false;
    }
    if (_step1ExtendPos.size() < kFirstRoundTiles) {
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_step1ExtendPos holds {0} positions; it needs 4", static_cast<int>(_step1ExtendPos.size())));
        return false;
    }
    return true;
}

void TilePuzzleController::Start() {
    LevelController::Start();
    _playable = SceneIsPlayable();
    if (!_playable) return;
    // A copy, so adding the second group later leaves the Step's own list alone.
    _tiles = _steps[0]->tiles;
    for (size_t i = 0; i < kFirstRoundTiles; ++i) FirstTile(i)->RandomRotation();
}

bool TilePuzzleController::AllCorrect(size_t count) const {
    if (count > _tiles.size()) return false;
    for (size_t i = 0; i < count; ++i)
        if (!_tiles[i] || !_tiles[i]->IsCorrect()) return false;
    return true;
}

// The tile updates IsCorrect for the end of its turn before it calls this, so the solving tap
// counts while the tile is still moving.
void TilePuzzleController::OnTilePlaced() {
    if (!_playable) return;
    switch (_currentRound) {
        case 0:
            if (AllCorrect(kFirstRoundTiles)) {
                AudioController::Instance()->PlayHaptic(HapticType::Medium);
                StartCoroutine(IENextRound());
            }
            break;
        case 1:
            if (AllCorrect(_tiles.size())) {
                AudioController::Instance()->PlayHaptic(HapticType::Medium);
                StartCoroutine(IENextStep());
            }
            break;
        case 2:
            if (AllCorrect(_tiles.size())) {
                AudioController::Instance()->PlayHaptic(HapticType::Medium);
                StartCoroutine(IEFinish());
            }
            break;
        default:
            break;
    }
}

engine::Routine TilePuzzleController::IENextRound() {
    for (size_t i = 0; i < kFirstRoundTiles; ++i) FirstTile(i)->EnableSelect(false);
    // Matches the tile's 0.5 second turn, so the solving turn is seen to end before the group
    // tilts.
    co_await engine::WaitForSeconds(0.5f);

    for (size_t i = kFirstRoundTiles; i < _tiles.size(); ++i)
        if (Tile* tile = _tiles[i].get()) tile->gameObject()->SetActive(true);
    co_await engine::DOLocalRotate(_steps[0]->transform(), {0, 0, 45}, 0.5f).SetEase(EaseType::OutBack);

    engine::Tween last;
    // Local positions turn with the group: with the scene's values (-2, 2) lands at about (-2.83,
    // 0) after the 45 degree tilt. The four moves last equally long, so awaiting the last one
    // covers them all.
    for (size_t i = 0; i < kFirstRoundTiles; ++i)
        last = engine::DOLocalMove(FirstTile(i)->transform(), _step1ExtendPos[i], 0.5f);
    co_await last;

    for (auto& tile : _tiles)
        if (tile) tile->RandomRotation();
    _currentRound = 1;
}

engine::Routine TilePuzzleController::IENextStep() {
    for (auto& tile : _tiles)
        if (tile) tile->EnableSelect(false);
    co_await engine::WaitForSeconds(0.5f);

    // The first group's other tiles are not scrambled again; they stay right and still count in
    // the last check.
    for (size_t i = 0; i < kFirstRoundTiles; ++i) FirstTile(i)->RandomRotation();
    Step* second = _steps[1].get();
    second->gameObject()->SetActive(true);
    co_await engine::DOLocalRotate(second->transform(), {0, 0, 90}, 0.5f).SetEase(EaseType::OutBack);

    for (const auto& tile : second->tiles) {
        if (!tile) continue;
        tile->RandomRotation();
        _tiles.push_back(tile);
    }
    // Set after the second group is in _tiles; otherwise the last round could be judged on the
    // first group alone.
    _currentRound = 2;
}

engine::Routine TilePuzzleController::IEFinish() {
    for (auto& tile : _tiles)
        if (tile) tile->ShowFinal();
    // Covers ShowFinal's 0.5 second delay plus its 0.5 second fade.
    co_await engine::WaitForSeconds(1.0f);

    if (engine::Transform* final = _final.get()) {
        final->gameObject()->SetActive(true);
        co_await engine::DOScale(final, 1.5f, 1.0f);
    }
    co_await engine::WaitForSeconds(0.5f);
    GameController::Instance()->GameWin();
}

}  // namespace Games::TilePuzzle
