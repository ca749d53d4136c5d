/*
 * Listens to each part's hold event and wins the level when no part is left loose. The win is
 * reported at once; two seconds later RideOff hides the parts, shows the whole bike, loops its Run
 * animation and moves it left. Start reports missing scene values but does not stop the level.
 */
#include "minigames/cooking-and-puzzles/BikePuzzle/BikePuzzleController.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SceneValue.h"

using namespace engine;

namespace Games::BikePuzzle {

namespace {
constexpr float kRideOffDelay = 2.0f;
// From the x of 0 where the scene puts the bike, 15 units in 3 seconds make a steady 5 units a
// second.
constexpr float kRideOffX = -15.0f;
constexpr float kRideOffDuration = 3.0f;
}  // namespace

void BikePuzzleController::Start() {
    LevelController::Start();
    if (Transform* bike = _bike.get()) {
        _bikeRenderer = bike->GetComponent<MeshRenderer>();
        _skeletonAnimation = bike->GetComponent<SkeletonAnimation>();
    }
    // Neither component is needed to win, and RideOff checks each pointer on its own, so a bike
    // lacking one still moves.
    if (!_bikeRenderer || !_skeletonAnimation)
        Common::ReportBadSceneValue(this, "BikePuzzle: _bike has no renderer and skeleton, so nothing rides off");
    if (_items.empty()) Common::ReportBadSceneValue(this, "BikePuzzle: _items is empty, so the level cannot be won");
}

void BikePuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (const auto& ref : _items)
        if (Common::Item* item = ref.get()) item->onHolded.Add(this, &BikePuzzleController::OnItemHolded);
}

void BikePuzzleController::OnDisable() {
    LevelController::OnDisable();
    for (const auto& ref : _items)
        if (Common::Item* item = ref.get()) item->onHolded.Remove(this, &BikePuzzleController::OnItemHolded);
}

void BikePuzzleController::OnItemHolded(const Common::SlotData&) {
    bool allHolded = std::all_of(_items.begin(), _items.end(),
                                 [](const Ref<Common::Item>& item) { return !item || item->IsHolded(); });
    // _won keeps a further hold event from reporting the win again and starting a second ride.
    if (!allHolded || _won) return;
    _won = true;
    GameController::Instance()->GameWin();
    // On the real clock: the bike rides on while the result sequence starts.
    DelayedCall(kRideOffDelay, [this] { RideOff(); }, true).SetTarget(this);
}

void BikePuzzleController::RideOff() {
    for (const auto& ref : _items)
        if (Common::Item* item = ref.get()) item->gameObject()->SetActive(false);
    if (MeshRenderer* renderer = _bikeRenderer.get()) renderer->SetEnabled(true);
    if (SkeletonAnimation* skeleton = _skeletonAnimation.get()) skeleton->SetAnimation(0, "Run", true);
    if (Transform* bike = _bike.get())
        _rideOff = DOMoveX(bike, kRideOffX, kRideOffDuration).SetEase(EaseType::Linear).SetUpdate(true).SetTarget(this);
}

}  // namespace Games::BikePuzzle
