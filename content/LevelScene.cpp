/*
 * Builds the part common to all level scenes and hands back pointers to it. Create makes the
 * camera, touch, draw order and audio objects, then has CreateUI build the canvas with its panel
 * and popups, and adds the game controller last. The scene's objects own the components; the
 * returned Managers only points at them.
 */
#include "content/LevelScene.h"

#include "core/AudioSetup.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/HintPopup.h"
#include "ui/PausePopup.h"
#include "ui/PopupSetup.h"
#include "ui/SkipLevelPopup.h"
#include "ui/StickerWidgets.h"

namespace LevelScene {

namespace {

using engine::Vector2;
using namespace PlaceholderUI;

// A labelled button at a corner of its parent (anchor), offset inwards.
engine::Button* AddButton(const char* name, const char* label, engine::Transform* parent, Vector2 anchor,
                          Vector2 offset) {
    engine::Button* button = CreateButton(name, parent, label, {160, 160}, Palette::kButtonLight, 36,
                                          ButtonLook::Block, Palette::kLabel);
    // Both anchors meet in one corner, so the offset counts from there. Skip at -110 and Hint at
    // -290 are 180 apart, which leaves a gap of 20 between buttons 160 high.
    dynamic_cast<engine::RectTransform*>(button->transform())->SetAnchors(anchor, anchor);
    Place(button, offset);
    return button;
}

// Returns the panel and passes the controller out through ui, so that Create can fill both fields
// in one call.
GameplayPanel* CreateUI(UIController*& ui) {
    engine::Transform* root = CreateCanvas("UIController")->transform();
    ui = root->gameObject()->AddComponent<UIController>();

    engine::RectTransform* panelRect = CreateStretched("GameplayPanel", root);
    auto* panel = panelRect->gameObject()->AddComponent<GameplayPanel>();

    engine::RectTransform* buttons = CreateStretched("Buttons", panelRect);
    // One group over the three buttons lets them be changed together; the time text stays outside
    // it.
    panel->_buttonsGroup = buttons->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->_backButton = AddButton("BackButton", "||", buttons, {0, 1}, {110, -110});
    panel->_nextButton = AddButton("SkipButton", "Skip", buttons, {1, 1}, {-110, -110});
    panel->_hintButton = AddButton("HintButton", "Hint", buttons, {1, 1}, {-110, -290});

    panel->_timeText =
        AddText(CreateAnchored("TimeText", panelRect, {0.5f, 1}, {0, -110}, {300, 100}), "", 36);

    // Above the panel, closed until a button or the end of the level opens them.
    panel->_pausePopup = PopupSetup::CreatePausePopup(root);
    // Later siblings draw above earlier ones, so the popups must be created after the panel.
    panel->_skipLevelPopup = PopupSetup::CreateSkipLevelPopup(root);
    panel->_hintPopup = PopupSetup::CreateHintPopup(root);
    panel->_completePopup = PopupSetup::CreateLevelCompletePopup(root);
    // Opened by the skip popup when the stickers are short.
    StickerWidgets::CreateStickerShopPanel(root);
    return panel;
}

}  // namespace

Managers Create() {
    Managers m;
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Set back from the pieces at z = 0 so that they lie in front of the camera.
    cameraObject->transform()->SetPosition({0, 0, -10});
    m.camera = cameraObject->AddComponent<engine::Camera>();
    m.camera->orthographicSize = kCameraSize;

    // Per scene and enabled at load: a won level switches touch off and nothing switches it back.
    auto* touchObject = engine::GameObject::Create("LeanTouch");
    m.touch = touchObject->AddComponent<engine::TouchController>();
    m.dragController = touchObject->AddComponent<DragController>();
    m.dragController->_leanTouch = m.touch;
    m.sortingOrder =
        engine::GameObject::Create("SortingOrderController")->AddComponent<SortingOrderController>();

    m.audio = AudioSetup::CreateAudioController();

    m.gameplayPanel = CreateUI(m.ui);

    m.gameController = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    // Looks the panel up at each call instead of keeping a pointer, and gives null when there is
    // no UIController.
    m.gameController->findGameplayPanel = []() -> ILevelPanel* {
        UIController* ui = UIController::Instance();
        return ui ? ui->Get<GameplayPanel>() : nullptr;
    };
    return m;
}

}  // namespace LevelScene
