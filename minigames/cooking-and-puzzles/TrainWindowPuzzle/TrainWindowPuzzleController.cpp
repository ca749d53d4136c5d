/*
 * Runs the level from the ball breaking the window to the mended pane. Start places the side
 * borders and launches the intro coroutine, which sends the ball along its path, breaks the pane
 * on the way, shakes the camera and then lets the pieces be picked up. From there each piece put
 * in a slot raises onHolded, and the one that completes the set fades the glass back in and wins.
 * The glass renderer is shared by both ends: Break hides it and the win shows it again.
 */
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/TrainWindowPuzzleController.h"

#include <algorithm>

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/core/Format.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/SceneValue.h"

namespace Games::TrainWindowPuzzle {

using engine::Vector3;

void TrainWindowPuzzleController::Start() {
    LevelController::Start();
    _camera = engine::Camera::main();
    _audioSource = GetComponent<engine::AudioSource>();
    if (engine::Camera* cam = _camera.get()) {
        Vector3 corner = cam->ScreenToWorldPoint({0, 0, 0});
        corner.z = 0;  // the borders collide in the play plane, not at the camera's depth
        if (engine::Transform* left = _leftBorder.get()) left->SetPosition(corner);
        // The right border mirrors the left about x = 0: a corner at (-5, -9) puts it at (5, -9).
        // This fits the screen only while the camera is centred on x = 0.
        if (engine::Transform* right = _rightBorder.get()) right->SetPosition({-corner.x, corner.y, 0});
    }
    // Only reported: the intro still runs and breaks the pane without the ball.
    if (_ballPoints.size() < 3)
        Games::Common::ReportBadSceneValue(
            this, engine::Format("_ballPoints holds {0} points; the ball needs at least 3",
                                 static_cast<int>(_ballPoints.size())));
    StartCoroutine(IEIntro());
}

void TrainWindowPuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (auto& f : _fragments)
        if (Fragment* fragment = f.get()) fragment->onHolded.Add(this, &TrainWindowPuzzleController::OnFragmentHolded);
}

void TrainWindowPuzzleController::OnDisable() {
    for (auto& f : _fragments)
        if (Fragment* fragment = f.get())
            fragment->onHolded.Remove(this, &TrainWindowPuzzleController::OnFragmentHolded);
    LevelController::OnDisable();
}

void TrainWindowPuzzleController::Break() {
    for (auto& f : _fragments)
        if (Fragment* fragment = f.get()) fragment->OnBroken();
    if (engine::SpriteRenderer* glass = _glassRenderer.get()) glass->SetEnabled(false);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_brokenSfx, 1, 0);
}

engine::Routine TrainWindowPuzzleController::IEIntro() {
    if (engine::AudioSource* source = _audioSource.get()) source->Play();
    co_await engine::WaitForSeconds(0.5f);

    std::vector<Vector3> path;
    for (auto& point : _ballPoints)
        if (engine::Transform* p = point.get()) path.push_back(p->position());
    engine::Transform* ball = _ball.get();
    // The count is tested again because empty references were skipped: four points with two unset
    // leave a path of two. Three are needed so that waypoint 2, which hides the ball, exists.
    if (ball && path.size() >= 3) {
        engine::DOPath(ball, path, 1.5f, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
            .OnWaypointChange([this](int index) {
                if (index == 1) {
                    Break();
                } else if (index == 2) {
                    if (engine::Transform* b = _ball.get()) b->gameObject()->SetActive(false);
                }
            });
    } else {
        // Without a path for the ball the pane still breaks, or the level could never be played.
        Break();
    }
    if (engine::Camera* cam = _camera.get()) {
        // The ball's flight is not awaited, so the shake starts as the ball sets off. The pieces
        // are freed when the shake is no longer active.
        engine::Tween shake = engine::DOShakePosition(cam, 1, 0.3f, 20, 90, true);
        co_await engine::WaitWhile([shake] { return shake.IsActive(); });
    } else {
        // Without a camera the same second passes, so the pieces are freed at the usual time.
        co_await engine::WaitForSeconds(1);
    }
    for (auto& f : _fragments)
        if (Fragment* fragment = f.get()) fragment->EnableSelectable(true, false);
}

void TrainWindowPuzzleController::OnFragmentHolded(const Games::Common::SlotData&) {
    bool allHeld = std::all_of(_fragments.begin(), _fragments.end(),
                               [](const engine::Ref<Fragment>& f) { return !f || f->IsHolded(); });
    // The flag keeps a piece taken out and put back during the fade from starting a second win.
    if (!allHeld || _won) return;
    _won = true;
    engine::SpriteRenderer* glass = _glassRenderer.get();
    if (!glass) {
        if (GameController* game = GameController::Instance()) game->GameWin();
        return;
    }
    glass->SetEnabled(true);
    // Made fully transparent in the same call that enables it, so the whole pane does not flash up
    // before the fade.
    glass->color = engine::Color(1, 1, 1, 0);
    engine::DOFade(glass, 1, 0.5f).OnComplete([] {
        if (GameController* game = GameController::Instance()) game->GameWin();
    });
}

}  // namespace Games::TrainWindowPuzzle
