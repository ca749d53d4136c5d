// The first scene: the managers that live for the whole run, the curtain, and the loading bar.
#include "content/Scenes.h"
#include "core/DataManager.h"
#include "core/FadingInterface.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/ui/Slider.h"
#include "ui/LoadingPanel.h"
#include "ui/PopupSetup.h"
#include "ui/UIController.h"

using namespace engine;
using namespace PlaceholderUI;

namespace Scenes {

void BuildFirstScene() {
    CreateMainCamera();

    engine::GameObject::Create("DataManager")->AddComponent<DataManager>()->m_IsPersistent = true;
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->m_IsPersistent = true;

    // The loader carries its curtain on its own overlay canvas, so both survive the switch together.
    Canvas* loaderCanvas = CreateCanvas("SceneLoaderManager", nullptr, RenderMode::ScreenSpaceOverlay, 1000);
    auto* loader = loaderCanvas->gameObject()->AddComponent<SceneLoaderManager>();
    loader->m_IsPersistent = true;
    RectTransform* curtain = CreateStretched("Fading", loaderCanvas->transform());
    auto* fading = curtain->gameObject()->AddComponent<FadingInterface>();
    fading->_fadeingImage = AddImage(curtain, Palette::kCurtain, true);
    fading->_fadeInDuration = 0.3f;
    fading->_fadeOutDuration = 0.3f;
    curtain->gameObject()->SetActive(false);
    loader->_fadingTransition = fading;

    Canvas* canvas = CreateCanvas("UIController");
    RectTransform* panelRect = CreateStretched("LoadingPanel", canvas->transform());
    AddImage(panelRect, Palette::kBackground, false);
    auto* panel = panelRect->gameObject()->AddComponent<LoadingPanel>();
    panel->_duration = 3.0f;

    AddText(CreateAnchored("Title", panelRect, {0.5f, 0.6f}, {0, 0}, {900, 200}), "Mini Games", 110,
            Palette::kTitle);

    RectTransform* sliderRect = CreateAnchored("ProgressSlider", panelRect, {0.5f, 0.3f}, {0, 0}, {800, 56});
    AddImage(sliderRect, Palette::kTrack, false);
    RectTransform* fillArea = CreateStretched("Fill Area", sliderRect);
    RectTransform* fill = CreateStretched("Fill", fillArea);
    fill->SetAnchors({0, 0}, {0, 1});
    AddImage(fill, Palette::kAccent, false);
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->interactable = false;
    slider->fillRect = fill;
    panel->_progressSlider = slider;

    // Blank until the bar's first frame: a bar with no duration shows no percentage at all.
    panel->_progressText =
        AddText(CreateAnchored("ProgressText", panelRect, {0.5f, 0.3f}, {0, -90}, {400, 80}), "", 48,
                Palette::kTitle);

    canvas->gameObject()->AddComponent<UIController>()->_disconnectedMessage =
        PopupSetup::CreateFloatingMessage(canvas->transform());
}

}  // namespace Scenes
