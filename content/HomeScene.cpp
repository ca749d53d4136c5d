// The home screen. For now it shows the game's title; the level cards come with the home panel.
#include "content/Placeholders.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "ui/UIController.h"

using namespace engine;
using namespace Placeholders;

namespace Scenes {

void BuildHomeScene() {
    MainCamera();
    // Carried over from the first scene in a normal run (this copy then steps aside); here so the scene
    // also works on its own.
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();

    Canvas* canvas = RootCanvas("UIController");
    RectTransform* home = Stretched("Home", canvas->transform());
    AddImage(home, Colors::kBackground);
    RectTransform* banner = Anchored("Banner", home, {0.5f, 0.82f}, {0, 0}, {960, 260});
    AddImage(banner, Colors::kPanel);
    AddText(Stretched("Title", banner), "Mini Games", 110);
    AddText(Anchored("Subtitle", home, {0.5f, 0.5f}, {0, 0}, {900, 120}), "Home", 72, Colors::kAccent);
    canvas->gameObject()->AddComponent<UIController>()->_disconnectedMessage =
        FloatingMessage(canvas->transform());
}

}  // namespace Scenes
