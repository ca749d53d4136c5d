#include "content/LevelScene.h"

#include "core/AudioSetup.h"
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

engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::CreateUIObject(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// A labelled button at a corner of its parent (anchor), offset inwards.
engine::Button* AddButton(const char* name, const char* label, engine::Transform* parent, Vector2 anchor,
                          Vector2 offset, engine::Color color) {
    engine::RectTransform* rect = engine::CreateUIObject(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({160, 160});
    rect->SetAnchoredPosition(offset);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;

    engine::RectTransform* labelRect = Stretched("Label", rect);
    auto* text = labelRect->gameObject()->AddComponent<engine::Text>();
    text->text = label;
    text->raycastTarget = false;
    return button;
}

GameplayPanel* CreateUI(UIController*& ui) {
    engine::RectTransform* root = engine::CreateUIObject("UIController");
    root->gameObject()->AddComponent<engine::Canvas>();
    root->gameObject()->AddComponent<engine::GraphicRaycaster>();
    ui = root->gameObject()->AddComponent<UIController>();

    engine::RectTransform* panelRect = Stretched("GameplayPanel", root);
    auto* panel = panelRect->gameObject()->AddComponent<GameplayPanel>();

    engine::RectTransform* buttons = Stretched("Buttons", panelRect);
    panel->_buttonsGroup = buttons->gameObject()->AddComponent<engine::CanvasGroup>();
    const engine::Color grey(0.85f, 0.85f, 0.85f, 1);
    panel->_backButton = AddButton("BackButton", "||", buttons, {0, 1}, {110, -110}, grey);
    panel->_nextButton = AddButton("SkipButton", "Skip", buttons, {1, 1}, {-110, -110}, grey);
    panel->_hintButton = AddButton("HintButton", "Hint", buttons, {1, 1}, {-110, -290}, grey);

    engine::RectTransform* timeRect = engine::CreateUIObject("TimeText", panelRect);
    timeRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    timeRect->SetSizeDelta({300, 100});
    timeRect->SetAnchoredPosition({0, -110});
    auto* time = timeRect->gameObject()->AddComponent<engine::Text>();
    time->raycastTarget = false;
    panel->_timeText = time;

    // Above the panel, closed until a button or the end of the level opens them.
    panel->_pausePopup = PopupSetup::CreatePausePopup(root);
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
    m.gameController->findGameplayPanel = []() -> ILevelPanel* {
        UIController* ui = UIController::Instance();
        return ui ? ui->Get<GameplayPanel>() : nullptr;
    };
    return m;
}

}  // namespace LevelScene
