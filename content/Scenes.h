#pragma once
// The game's scenes: the first scene (the loading bar), the home screen, and one scene per level whose
// mini-game has registered one.
#include "ui/LoadingPanel.h"

namespace Scenes {

inline constexpr const char* kFirstScene = "Loading";
// The name the loading bar hands over to.
inline constexpr const char* kHomeScene = LoadingPanel::kHomeScene;

void BuildFirstScene();
void BuildHomeScene();

// The first scene at build index 0, then Home, then "Level" + id for each level record whose namespace
// has a scene. Safe to call again: names already listed keep their place.
void RegisterScenes();

}  // namespace Scenes
