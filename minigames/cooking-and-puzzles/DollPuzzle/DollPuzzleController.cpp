/*
 * Runs the round as a chain in which each finished tween starts the next step. Doll::OnPlace calls
 * back into OnDollPlaced, which lifts the top half and then calls SpawnDoll; SpawnDoll lowers the
 * top hand with a new doll and calls Move, and Move lets Update accept a touch. OnDollDropped
 * handles a miss by asking for the same doll again. Fitted dolls wait on a stack until the last
 * level arrives, when IEFinish empties it and wins the game. Hand motion is kept in stored handles
 * so that a later step can stop it.
 */
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleController.h"

#include <cmath>
#include <string>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::DollPuzzle {

namespace {
constexpr float kHandTime = 0.5f;
constexpr float kFinishHandTime = 0.3f;
constexpr float kSwayTime = 2.0f;
constexpr float kCarryOff = 3.0f;  // how far past the edge a hand takes a missed doll
}  // namespace

// Gives null for an index past the list as well as for an unset entry, so callers need only one
// check.
Transform* DollPuzzleController::Hand(size_t index) const {
    return index < _hands.size() ? _hands[index].get() : nullptr;
}

void DollPuzzleController::PlaySfx(const std::shared_ptr<AudioClip>& clip) const {
    if (AudioController* audio = AudioController::Instance(); audio && clip) audio->PlaySound(clip, 1.0f);
}

void DollPuzzleController::Start() {
    LevelController::Start();
    _dollStack = {};
    Camera* camera = Camera::main();
    // The top left corner of the screen in world space. _limit.x is therefore negative and the
    // right edge is -_limit.x; the fallback corner puts the edges at -5.4 and 5.4.
    Vector3 corner = camera ? camera->ScreenToWorldPoint({0, static_cast<float>(Screen::height()), 0})
                            : Vector3{-5.4f, 9.6f, 0};
    _limit = {corner.x, corner.y};
    // Short lists are reported but do not stop the level here; the later steps check for the hand
    // or template they need.
    if (_hands.size() < 3)
        Debug::LogError("DollPuzzle: _hands holds " + std::to_string(_hands.size()) + " hands, needs 3");
    if (_dollPrefabs.size() < static_cast<size_t>(kLastLevel))
        Debug::LogError("DollPuzzle: _dollPrefabs holds " + std::to_string(_dollPrefabs.size()) +
                        " dolls, needs " + std::to_string(kLastLevel));

    if (_borders.size() > 0 && _borders[0]) _borders[0]->SetPosition({_limit.x, 0, 0});
    if (_borders.size() > 1 && _borders[1]) _borders[1]->SetPosition({-_limit.x, 0, 0});
    if (Transform* left = Hand(0); left && _borders.size() > 0 && _borders[0])
        left->SetPosition(_borders[0]->position());
    if (Transform* right = Hand(1); right && _borders.size() > 1 && _borders[1])
        right->SetPosition(_borders[1]->position());
    if (Transform* top = Hand(2)) top->SetPosition({0, _limit.y + 3, 0});

    Doll* first = _firstDoll.get();
    if (!first) {
        Debug::LogError("DollPuzzle: _firstDoll is not set");
        return;
    }
    Transform* t = first->transform();
    // Starts 1.5 past the right edge, at 6.9 when the edge is 5.4, and slides to the middle in one
    // second. OnPlace then starts the chain.
    t->SetPosition({1.5f - _limit.x, _dollPos.y, 0});
    Ref<Doll> firstRef(first);
    DOMoveX(t, 0, 1.0f).OnComplete([this, firstRef] {
        if (Doll* d = firstRef.get()) d->OnPlace(transform(), _dollPos);
    });
}

void DollPuzzleController::OnDollPlaced(Doll* doll) {
    if (!doll) return;
    // The smallest doll keeps its top half on, so it is not stacked and goes straight to the
    // finish.
    if (doll->Level() >= kLastLevel) {
        StartCoroutine(IEFinish());
        return;
    }
    _dollStack.push(Ref<Doll>(doll));
    Transform* hand = Hand(1);
    Transform* cover = doll->Cover();
    // With no hand or top half to animate, the round still goes on to the next doll.
    if (!hand || !cover) {
        SpawnDoll(doll->Level());
        return;
    }
    // The hand comes in from the right edge at the top half's height, takes it as a child, raises
    // it by 1, carries it to _coverPos and leaves it under the controller before going back.
    hand->SetPosition({-_limit.x, cover->position().y, 0});
    const int level = doll->Level();
    Ref<Transform> coverRef(cover);
    _handSequence.Kill();
    _handSequence = DOTween::Sequence()
                        .AppendInterval(_isFirstTime ? 0.0f : 1.0f)
                        .Append(DOMoveX(hand, 0, kHandTime))
                        .AppendCallback([hand, coverRef] {
                            if (Transform* c = coverRef.get()) c->SetParent(hand, true);
                        })
                        .Append(DOMoveY(hand, cover->position().y + 1, kHandTime))
                        .Append(DOMove(hand, _coverPos, kHandTime))
                        .AppendCallback([this, coverRef] {
                            PlaySfx(_placeSfx);
                            if (Transform* c = coverRef.get()) c->SetParent(transform(), true);
                        })
                        .Append(DOMoveX(hand, -_limit.x, kHandTime))
                        .OnComplete([this, level] { SpawnDoll(level); })
                        .SetTarget(this);
    _isFirstTime = false;
}

// Takes the level of the doll already standing, not of the one to make: level 0 picks template 0,
// which is the doll of level 1. Negative levels and those past the last template are reported, and
// nothing is spawned.
void DollPuzzleController::SpawnDoll(int level) {
    Transform* top = Hand(2);
    if (!top || level < 0 || static_cast<size_t>(level) >= _dollPrefabs.size()) {
        Debug::LogError("DollPuzzle: no doll to spawn for level " + std::to_string(level + 1));
        return;
    }
    top->SetPosition({Random::Range(_limit.x, -_limit.x), _limit.y + 3, 0});
    const Template& prefab = _dollPrefabs[static_cast<size_t>(level)];
    _moveTween.Kill();
    // The doll is made in OnStart, after the half-second delay, so it hangs from the hand only
    // once the hand begins to come down.
    _moveTween = DOMoveY(top, _limit.y - 5, 1.0f)
                     .SetDelay(0.5f)
                     .OnStart([this, top, prefab] {
                         _current = ObjectPool::Spawn<DynamicDoll>(prefab, top->position(),
                                                                   Quaternion::identity(), top);
                     })
                     .OnComplete([this] { Move(); })
                     .SetTarget(this);
}

void DollPuzzleController::Move() {
    Transform* top = Hand(2);
    if (!top) return;
    // Set only now, so a touch while the hand is still coming down does nothing.
    _isReady = true;
    const float x = top->position().x;
    // Makes the first stretch as fast as the later sweeps. With edges at -5.4 and 5.4, a hand at
    // 2.7 has 8.1 to go and gets 1.5 seconds, which is 5.4 a second; a full sweep of 10.8 in 2
    // seconds is the same.
    const float toEdge = std::fabs((_limit.x - x) / _limit.x);
    _moveSequence.Kill();
    _moveSequence = DOTween::Sequence()
                        .Append(DOMoveX(top, _limit.x, toEdge).SetEase(EaseType::Linear))
                        .OnComplete([this, top] {
                            // The endless sweep must begin at the left edge, hence the separate
                            // first stretch. It takes over the same handle, so killing
                            // _moveSequence stops whichever part is running.
                            _moveSequence = DOTween::Sequence()
                                                .Append(DOMoveX(top, -_limit.x, kSwayTime).SetEase(EaseType::Linear))
                                                .Append(DOMoveX(top, _limit.x, kSwayTime).SetEase(EaseType::Linear))
                                                .SetLoops(-1, LoopType::Restart)
                                                .SetTarget(this);
                        })
                        .SetTarget(this);
}

namespace {
// A finger down on the screen now (one lifting this frame no longer counts).
bool IsHeld() {
    return Input::touchCount() > 0 && !Input::GetTouch(0).up();
}
}  // namespace

bool DollPuzzleController::IsUITouched() const {
    if (!IsHeld()) return false;
    return Input::IsPointerOverUI(Input::GetTouch(0).fingerId);
}

void DollPuzzleController::Update() {
    // Looks at whether a finger is down, not whether it has just landed, so a finger already
    // resting on the screen drops the doll as soon as Move makes it ready.
    if (!_isReady || !IsHeld() || IsUITouched()) return;
    PlaySfx(_dropSfx);
    // The hand is stopped before the doll is let go, so the doll falls from where the hand was at
    // the touch.
    _moveTween.Kill();
    _moveSequence.Kill();
    if (DynamicDoll* doll = _current.get()) doll->Drop();
    _current = nullptr;
    // Blocks further drops until Move has run for the next doll.
    _isReady = false;
    if (Transform* top = Hand(2))
        _moveTween = DOMoveY(top, _limit.y + 3, 0.5f).SetDelay(1.0f).SetTarget(this);
}

void DollPuzzleController::OnDollDropped(Doll* doll) {
    if (!doll) return;
    Transform* d = doll->transform();
    const bool right = d->position().x > 0;
    Transform* hand = Hand(right ? 1 : 0);
    // Read now because the doll has gone back to the pool by the time the sequence completes.
    const int level = doll->Level();
    if (!hand) {
        ObjectPool::Despawn(doll);
        // One less brings the same doll back: a missed doll of level 3 asks for level 2, which
        // picks template 2, the doll of level 3.
        SpawnDoll(level - 1);
        return;
    }
    // The hand enters from the side the doll fell on and leaves the same way, ending kCarryOff
    // past the edge: at 8.4 on the right when the edge is 5.4.
    const float edge = right ? -_limit.x : _limit.x;
    hand->SetPosition({edge, d->position().y, 0});
    Ref<Doll> dollRef(doll);
    _handSequence.Kill();
    _handSequence = DOTween::Sequence()
                        .Append(DOMoveX(hand, d->position().x, kHandTime))
                        .AppendCallback([hand, dollRef] {
                            if (Doll* x = dollRef.get()) x->transform()->SetParent(hand, true);
                        })
                        .Append(DOMoveX(hand, right ? kCarryOff - _limit.x : _limit.x - kCarryOff, kHandTime))
                        .AppendCallback([dollRef] {
                            if (Doll* x = dollRef.get()) ObjectPool::Despawn(x);
                        })
                        .OnComplete([this, level] { SpawnDoll(level - 1); })
                        .SetTarget(this);
}

Routine DollPuzzleController::IEFinish() {
    // Stopped first, so the countdown does not run on while the top halves are put back.
    if (GameController* game = GameController::Instance()) game->StopCountdown();
    Transform* hand = Hand(1);
    // The last doll stacked comes off first, so the top halves close from the smallest doll
    // outwards to the biggest.
    while (!_dollStack.empty()) {
        Ref<Doll> dollRef = _dollStack.top();
        _dollStack.pop();
        Doll* doll = dollRef.get();
        Transform* cover = doll ? doll->Cover() : nullptr;
        // An entry that cannot be animated is passed over, so the loop still reaches the win.
        if (!doll || !hand || !cover) continue;
        const Vector3 coverPos = doll->CoverPos();
        // The hand goes to the waiting place, takes the top half, moves to 1 above its old
        // position and lowers it from there.
        hand->SetPosition({-_limit.x, _coverPos.y, 0});
        Ref<Transform> coverRef(cover);
        Sequence s = DOTween::Sequence()
                         .Append(DOMoveX(hand, _coverPos.x, kFinishHandTime))
                         .AppendCallback([hand, coverRef] {
                             if (Transform* c = coverRef.get()) c->SetParent(hand, true);
                         })
                         .Append(DOMove(hand, coverPos + Vector3{0, 1, 0}, kFinishHandTime))
                         .Append(DOMoveY(hand, coverPos.y, kFinishHandTime))
                         .AppendCallback([this, coverRef, dollRef] {
                             PlaySfx(_placeSfx);
                             Doll* d = dollRef.get();
                             Transform* c = coverRef.get();
                             // Without a front object the top half goes back under the doll
                             // itself.
                             if (c && d) c->SetParent(d->front ? d->front.get() : d->transform(), true);
                         })
                         .Append(DOMoveX(hand, _coverPos.x, kFinishHandTime))
                         .SetTarget(this);
        _handSequence = s;
        // Waits for each top half to be finished before the next begins, as they all share one
        // hand.
        co_await s;
    }
    co_await WaitForSeconds(0.5f);
    if (GameController* game = GameController::Instance()) game->GameWin();
}

}  // namespace Games::DollPuzzle
