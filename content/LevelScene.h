#pragma once
// What every level scene holds besides its own level controller and pieces: the main camera, the touch
// facility with its pick-up switch, the draw-order counter, the audio controller, the user interface with the
// gameplay panel and its popups, and the game controller, wired as the level flow needs them. A mini-game's
// scene builder calls Create first:
//
//   SceneManager::AddToBuildList("Level1", [] {
//       LevelScene::Create();
//       auto* level = GameObject::Create("DeskCleaning")->AddComponent<DeskCleaningController>();
//       ...
//   });
//
// The data and game managers are not part of it: they come persistent from the start-up scene.
#include "core/AudioController.h"
#include "core/DragController.h"
#include "core/GameController.h"
#include "core/SortingOrderController.h"
#include "engine/input/TouchController.h"
#include "engine/render/Camera.h"
#include "ui/GameplayPanel.h"
#include "ui/UIController.h"

namespace LevelScene {

struct Managers {
    engine::Camera* camera = nullptr;
    engine::TouchController* touch = nullptr;
    DragController* dragController = nullptr;
    SortingOrderController* sortingOrder = nullptr;
    AudioController* audio = nullptr;
    UIController* ui = nullptr;
    GameplayPanel* gameplayPanel = nullptr;
    GameController* gameController = nullptr;
};

// Orthographic half height of the level camera, in world units.
inline constexpr float kCameraSize = 9.6f;

// Builds the managers in the scene being built (or the active scene).
Managers Create();

}  // namespace LevelScene
