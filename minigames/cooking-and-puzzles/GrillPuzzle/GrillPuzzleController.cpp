/*
 * Feeds the grill with food and decides when the level is won. Start checks the scene, works out
 * where the paws rest and where food may land, then starts a coroutine that calls Spawn at a fixed
 * interval. Spawn picks a paw, a food and a spot, and a tween carries the food in and hands it to
 * Food::OnStart. Plates report back through onCompleted; once none is left unfilled the game is
 * won, and completing or skipping the level stops the spawner.
 */
#include "minigames/cooking-and-puzzles/GrillPuzzle/GrillPuzzleController.h"

#include <algorithm>
#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Food.h"

namespace Games::GrillPuzzle {

using engine::Vector3;

void GrillPuzzleController::Start() {
    LevelController::Start();
    engine::Transform* grill = _grill.get();
    auto* box = grill ? grill->GetComponent<engine::BoxCollider2D>() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    // Spawn uses these without checking them again, so the spawner is not started unless they are
    // present. The message names the first one missing.
    if (!box || !camera || !_hands[0] || !_hands[1] || _foodPrefabs.empty() || _plates.empty()) {
        engine::Debug::LogError(std::string("GrillPuzzle: the scene lacks ") +
                                    (!box                         ? "the grill's box collider"
                                     : !camera                    ? "a main camera"
                                     : (!_hands[0] || !_hands[1]) ? "a paw"
                                     : _foodPrefabs.empty()       ? "any food"
                                                                  : "any plate") +
                                    "; no food is served",
                                this);
        return;
    }
    // Problems with a single plate are logged but do not stop the level from serving food.
    for (size_t i = 0; i < _plates.size(); ++i)
        if (Plate* plate = _plates[i].get(); !plate || plate->_foodRenderers.empty())
            engine::Debug::LogError(
                "GrillPuzzle: _plates[" + std::to_string(i) +
                    (plate ? "] has no served pictures, so it can never be full" : "] is not set"),
                this);
    // The paws rest a unit beyond the screen's side edges, level with the grill.
    const float a = camera->ScreenToWorldPoint({0, 0, 0}).x;
    const float y = grill->position().y;
    // Here a is the world x of the screen's left edge, and the right side mirrors it, which relies
    // on a camera centred on x 0: with a = -5 the paws rest at -6 and 6.
    _hidePos[0] = {a - 1, y, 0};
    _hidePos[1] = {1 - a, y, 0};
    for (size_t i = 0; i < 2; ++i) _hands[i]->SetPosition(_hidePos[i]);
    engine::Bounds b = box->bounds();
    // Keeps the target spots off the grill's rim: a box from -4 to 4 in x leaves -2.5 to 2.5.
    _minPos = b.min() + Vector3{1.5f, 0.5f, 0};
    _maxPos = b.max() - Vector3{1.5f, 0.5f, 0};
    // An interval of zero or less would leave no pause between spawns.
    if (_spawnInterval <= 0) {
        engine::Debug::LogError(
            "GrillPuzzle: _spawnInterval " + std::to_string(_spawnInterval) + " is not above 0; 2 used",
            this);
        _spawnInterval = 2.0f;
    }
    _spawnCo = StartCoroutine(IESpawn());
}

void GrillPuzzleController::OnEnable() {
    LevelController::OnEnable();
    // The handlers are lambdas, which cannot be named again for removal, so the tokens returned by
    // Add are kept to unsubscribe with.
    _plateTokens.clear();
    for (auto& p : _plates)
        if (Plate* plate = p.get())
            _plateTokens.push_back(plate->onCompleted.Add([this] { OnPlateCompleted(); }, this));
}

void GrillPuzzleController::OnDisable() {
    LevelController::OnDisable();
    for (size_t i = 0; i < _plates.size() && i < _plateTokens.size(); ++i)
        if (Plate* plate = _plates[i].get()) plate->onCompleted.Remove(_plateTokens[i]);
    _plateTokens.clear();
}

void GrillPuzzleController::CompleteLevel() {
    LevelController::CompleteLevel();
    if (AudioController* audio = AudioController::Instance()) audio->PauseSFX();
    StopSpawner();
}

void GrillPuzzleController::SkipLevel() {
    LevelController::SkipLevel();
    if (AudioController* audio = AudioController::Instance()) audio->PauseSFX();
    StopSpawner();
}

// Ends the spawn loop but not the paw's tween, so this call does not halt a paw already on its
// way.
void GrillPuzzleController::StopSpawner() {
    StopCoroutine(_spawnCo);
}

void GrillPuzzleController::OnPlateCompleted() {
    // Runs whenever one plate reports completion, but wins only if none is still short. An unset
    // plate counts as full, so it does not block the win.
    bool allFull = std::all_of(_plates.begin(), _plates.end(),
                               [](const engine::Ref<Plate>& p) { return !p || p->IsFulled(); });
    if (allFull) GameController::Instance()->GameWin();
}

engine::Routine GrillPuzzleController::IESpawn() {
    for (;;) {
        // Spawning before the wait brings the first food as soon as the level starts.
        Spawn();
        co_await engine::WaitForSeconds(_spawnInterval);
    }
}

void GrillPuzzleController::Spawn() {
    // The integer range leaves out its upper bound, so this gives 0 for the left paw or 1 for the
    // right; the food index below works the same way.
    const int side = engine::Random::Range(0, 2);
    const engine::Template& kind =
        _foodPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_foodPrefabs.size())))];
    // Each paw reaches into its own half: with limits of -2.5 and 2.5, the left one goes somewhere
    // between -2.5 and 0.
    const float x =
        side == 0 ? engine::Random::Range(_minPos.x, 0.0f) : engine::Random::Range(0.0f, _maxPos.x);
    const float y = engine::Random::Range(_minPos.y, _maxPos.y);
    engine::Transform* hand = _hands[static_cast<size_t>(side)].get();
    hand->SetPosition({_hidePos[static_cast<size_t>(side)].x, y, 0});
    engine::Transform* grip = hand->childCount() > 0 ? hand->GetChild(0) : hand;
    // Spawned as a child of the paw, so it travels with it until OnStart moves it over to the
    // grill.
    Food* food =
        engine::ObjectPool::Spawn<Food>(kind, grip->position(), engine::Quaternion::identity(), hand);
    // Returning before the tween leaves the paw at rest off screen; the loop tries again after the
    // next interval.
    if (!food) {
        engine::Debug::LogError("GrillPuzzle: the food template " + kind.name() + " has no Food", this);
        return;
    }
    if (_catSfx) AudioController::Instance()->PlaySound(_catSfx, 1.0f, 0.0f);
    // The callback fires later, so it holds Refs and checks them instead of trusting raw pointers
    // to objects that may be gone.
    engine::Ref<Food> served(food);
    // The trip takes 0.5 s each way, 1 s in all, which fits within the fallback interval of 2 s.
    engine::Ref<engine::Transform> grill = _grill;
    // In and back out: the food is put down at the first turn, the second changes nothing.
    engine::DOMoveX(hand, x, 0.5f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTarget(this)
        .OnStepComplete([served, grill] {
            if (Food* f = served.get(); f && grill) f->OnStart(grill.get());
        });
}

}  // namespace Games::GrillPuzzle
