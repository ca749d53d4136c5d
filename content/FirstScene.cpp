// The first scene: the managers that live for the whole run, the curtain, and the loading bar.
#include "content/Placeholders.h"
#include "content/Scenes.h"
#include "core/DataManager.h"
#include "core/FadingInterface.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/ui/Slider.h"
#include "ui/LoadingPanel.h"
#include "ui/UIController.h"

using namespace engine;
using namespace Placeholders;

namespace Scenes {

void BuildFirstScene() {
    MainCamera();

    engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->m_IsPersistent = true;
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->m_IsPersistent = true;

    // The loader carries its curtain on its own overlay canvas, so both survive the switch together.
    Canvas* loaderCanvas = RootCanvas("SceneLoaderManager", RenderMode::ScreenSpaceOverlay, 1000);
    auto* loader = loaderCanvas->gameObject()->AddComponent<SceneLoaderManager>();
    loader->m_IsPersistent = true;
    RectTransform* curtain = Stretched("Fading", loaderCanvas->transform());
    auto* fading = curtain->gameObject()->AddComponent<FadingInterface>();
    fading->_fadeingImage = AddImage(curtain, Colors::kCurtain, true);
    fading->_fadeInDuration = 0.3f;
    fading->_fadeOutDuration = 0.3f;
    curtain->gameObject()->SetActive(false);
    loader->_fadingTransition = fading;

    Canvas* canvas = RootCanvas("UIController");
    RectTransform* panelRect = Stretched("LoadingPanel", canvas->transform());
    AddImage(panelRect, Colors::kBackground);
    auto* panel = panelRect->gameObject()->AddComponent<LoadingPanel>();
    panel->_duration = 3.0f;

    AddText(Anchored("Title", panelRect, {0.5f, 0.6f}, {0, 0}, {900, 200}), "Mini Games", 110);

    RectTransform* sliderRect = Anchored("ProgressSlider", panelRect, {0.5f, 0.3f}, {0, 0}, {800, 56});
    AddImage(sliderRect, Colors::kTrack);
    RectTransform* fillArea = Stretched("Fill Area", sliderRect);
    RectTransform* fill = Stretched("Fill", fillArea);
    fill->SetAnchors({0, 0}, {0, 1});
    AddImage(fill, Colors::kAccent);
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->interactable = false;
    slider->fillRect = fill;
    panel->_progressSlider = slider;

    // Blank until the bar's first frame: a bar with no duration shows no percentage at all.
    panel->_progressText =
        AddText(Anchored("ProgressText", panelRect, {0.5f, 0.3f}, {0, -90}, {400, 80}), "", 48);

    canvas->gameObject()->AddComponent<UIController>()->_disconnectedMessage =
        FloatingMessage(canvas->transform());
}

}  // namespace Scenes
