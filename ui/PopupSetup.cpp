#include "ui/PopupSetup.h"

#include <cmath>
#include <string>

#include "engine/placeholder/PlaceholderUI.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "services/ButtonPrivacyOption.h"
#include "services/ButtonPrivacyOptionChecker.h"
#include "ui/HintPopup.h"
#include "ui/LevelCompletePopup.h"
#include "ui/PausePopup.h"
#include "ui/SettingPopup.h"
#include "ui/SkipLevelPopup.h"
#include "ui/StickerWidgets.h"
#include "ui/UIMessage.h"
#include "ui/UnlockLevelPopup.h"
#include "ui/UnlockNormalLevelPopup.h"

namespace PopupSetup {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

using namespace PlaceholderUI;

// A rectangle of `size` at `pos` from the middle of its parent.
RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size, Vector2 pos) {
    return CreateAnchored(name, parent, kCentre, pos, size);
}

engine::Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 size,
                    Vector2 pos, int fontSize = 48) {
    return AddText(Rect(name, parent, size, pos), text, fontSize);
}

// A plain button of `size` at `pos` from the middle of its parent.
engine::Button* AddButton(const std::string& name, const std::string& label, Transform* parent, Vector2 pos,
                          Color color, Vector2 size = {300, 130}) {
    engine::Button* button =
        CreateButton(name, parent, label, size, color, 48, ButtonLook::Block, Palette::kLabel);
    Place(button, pos);
    return button;
}

// A full-screen dim backdrop that takes the presses meant for what lies under it, and a window on it.
template <typename T>
T* AddPopup(const std::string& name, Transform* parent, RectTransform*& window, Vector2 windowSize,
            const std::string& title) {
    RectTransform* root = CreateStretched(name, parent);
    AddImage(root, Palette::kDim, true);
    T* popup = root->gameObject()->template AddComponent<T>();
    window = Rect("Window", root, windowSize, {0, 0});
    AddImage(window, Palette::kWindow, true);
    Label("Title", window, title, {windowSize.x - 80, 120}, {0, windowSize.y / 2 - 90}, 64);
    root->gameObject()->SetActive(false);
    return popup;
}

engine::Slider* AddSlider(const std::string& name, Transform* parent, Vector2 pos) {
    RectTransform* rect = Rect(name, parent, {520, 50}, pos);
    AddImage(rect, Palette::kButtonGrey, true);
    auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
    RectTransform* fill = CreateStretched("Fill", rect);
    AddImage(fill, Palette::kButtonBlue, false);
    RectTransform* handle = engine::CreateUIObject("Handle", rect);
    handle->SetAnchors({1, 0}, {1, 1});
    handle->SetSizeDelta({50, 20});
    AddImage(handle, Palette::kDeepBlue, true);  // the handle reacts over all of it, past the track's end too
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = handle->gameObject()->GetComponent<engine::Image>();
    return slider;
}

// The controls the settings and pause popups share.
template <typename T>
T* BuildSettings(const std::string& name, Transform* parent, RectTransform*& window, float height) {
    T* popup = AddPopup<T>(name, parent, window, {900, height}, name == "PausePopup" ? "Paused" : "Settings");
    const float top = height / 2 - 240;
    Label("SoundLabel", window, "Sound", {260, 80}, {-300, top});
    popup->_soundSlider = AddSlider("SoundSlider", window, {120, top});
    Label("MusicLabel", window, "Music", {260, 80}, {-300, top - 150});
    popup->_musicSlider = AddSlider("MusicSlider", window, {120, top - 150});
    Label("VibrationLabel", window, "Vibration", {260, 80}, {-300, top - 300});

    RectTransform* dropRect = Rect("VibrationDropdown", window, {520, 90}, {120, top - 300});
    auto* drop = dropRect->gameObject()->AddComponent<engine::Dropdown>();
    drop->targetGraphic = AddImage(dropRect, Palette::kButtonGrey, true);
    drop->captionText = AddText(CreateStretched("Caption", dropRect), "", 48);
    drop->AddOptions({"On", "Off"});
    popup->_vibrationDropdown = drop;

    popup->_closeButton = AddButton("CloseButton", "X", window, {900 / 2 - 70, height / 2 - 70},
                                    Palette::kButtonGrey, {100, 100});
    return popup;
}

}  // namespace

LevelCompletePopup* CreateLevelCompletePopup(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup =
        AddPopup<LevelCompletePopup>("LevelCompletePopup", parent, window, {960, 1500}, "Level Complete!");

    // The bar first, so the capture covers it while it waits below (the delayed showing of the buttons).
    RectTransform* bar = Rect("BottomBar", window, {900, 180}, {0, -400});
    popup->_bottomBar = bar;
    popup->_replayButton =
        AddButton("ReplayButton", "Replay", bar, {-300, 0}, Palette::kButtonOrange, {260, 140});
    popup->_homeButton = AddButton("HomeButton", "Home", bar, {0, 0}, Palette::kButtonBlue, {260, 140});
    popup->_continueButton =
        AddButton("ContinueButton", "Continue", bar, {300, 0}, Palette::kButtonGreen, {260, 140});

    RectTransform* captureRect = Rect("Capture", window, {600, 600}, {0, 80});
    auto* capture = captureRect->gameObject()->AddComponent<engine::RawImage>();
    capture->raycastTarget = false;
    popup->_captureRawImage = capture;

    engine::ShapeSpec starSpec;
    starSpec.kind = engine::ShapeKind::Star;
    starSpec.color = Palette::kStar;
    starSpec.name = "Star";
    auto starSprite = engine::MakeShapeSprite(starSpec);
    for (int i = 0; i < 3; ++i) {
        RectTransform* star =
            Rect("Star" + std::to_string(i + 1), window, {140, 140}, {(i - 1) * 170.0f, 500});
        AddImage(star, Color::white(), false)->sprite = starSprite;
        popup->_stars.push_back(star->gameObject());
    }

    // The player's own sticker bar: its count runs up as the "+5" lands on it.
    UIStickerBar* stickerBar = StickerWidgets::CreateStickerBar(window);
    auto* stickerRect = dynamic_cast<RectTransform*>(stickerBar->transform());
    stickerRect->SetAnchoredPosition({0, 830});
    popup->_stickerBar = stickerRect;

    RectTransform* messageRoot = CreateStretched("MessageUI", window);
    RectTransform* messageText = Rect("Text", messageRoot, {200, 100}, {0, 0});
    auto* message = messageRoot->gameObject()->AddComponent<UIMessage>();
    message->_messageText = AddText(messageText, "", 72);
    message->_starPos = {0, 300, 0};
    messageRoot->gameObject()->SetActive(false);
    popup->_messageUI = message;
    return popup;
}

SettingPopup* CreateSettingPopup(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = BuildSettings<SettingPopup>("SettingPopup", parent, window, 800);
    // Where players look for it: the consent platform's privacy form, offered only when it asks for it.
    engine::Button* privacy =
        AddButton("PrivacyButton", "Privacy options", window, {0, -800 / 2 + 110}, Palette::kButtonBlue, {520, 110});
    popup->_privacyButton = privacy->gameObject()->AddComponent<ButtonPrivacyOption>();
    window->gameObject()->AddComponent<ButtonPrivacyOptionChecker>()->_buttonPrivacyOption = popup->_privacyButton;
    return popup;
}

PausePopup* CreatePausePopup(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = BuildSettings<PausePopup>("PausePopup", parent, window, 1050);
    popup->_homeButton =
        AddButton("HomeButton", "Home", window, {-200, -1050 / 2 + 130}, Palette::kButtonBlue);
    popup->_skipButton =
        AddButton("SkipButton", "Skip (Ad)", window, {200, -1050 / 2 + 130}, Palette::kButtonGreen);
    return popup;
}

SkipLevelPopup* CreateSkipLevelPopup(Transform* parent, int stickerRequire) {
    RectTransform* window = nullptr;
    auto* popup = AddPopup<SkipLevelPopup>("SkipLevelPopup", parent, window, {900, 800}, "Skip Level?");
    popup->_stickerRequire = stickerRequire;
    popup->_skipAdsButton =
        AddButton("SkipAdsButton", "Free (Ad)", window, {-200, -150}, Palette::kButtonGreen);
    popup->_skipStickerButton =
        AddButton("SkipStickerButton", "Stickers", window, {200, -150}, Palette::kButtonOrange);
    popup->_requiredStickerText = Label("RequiredSticker", window, "", {300, 80}, {200, -40});
    popup->_closeButton = AddButton("CloseButton", "X", window, {380, 330}, Palette::kButtonGrey, {100, 100});
    return popup;
}

HintPopup* CreateHintPopup(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = AddPopup<HintPopup>("HintPopup", parent, window, {900, 1200}, "Hint");
    RectTransform* image = Rect("HintImage", window, {700, 700}, {0, 60});
    popup->_hintImage = AddImage(image, Color::white(), false);
    popup->_continueButton =
        AddButton("ContinueButton", "Continue", window, {0, -480}, Palette::kButtonGreen);
    return popup;
}

UnlockNormalLevelPopup* CreateUnlockNormalLevelPopup(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = AddPopup<UnlockNormalLevelPopup>("UnlockNormalLevelPopup", parent, window, {900, 1200},
                                                   "Locked Level");
    RectTransform* preview = Rect("PreviewImage", window, {500, 500}, {0, 150});
    popup->_previewImage = AddImage(preview, Color::white(), false);
    popup->_levelText = Label("LevelText", window, "", {300, 100}, {0, -160}, 72);
    popup->_descriptionText = Label("DescriptionText", window, "", {800, 90}, {0, -260});
    popup->_unlockButton =
        AddButton("UnlockButton", "Unlock (Ad)", window, {0, -440}, Palette::kButtonGreen, {380, 130});
    popup->_closeButton = AddButton("CloseButton", "X", window, {380, 530}, Palette::kButtonGrey, {100, 100});
    return popup;
}

UnlockLevelPopup* CreateUnlockLevelPopup(Transform* parent) {
    RectTransform* window = nullptr;
    auto* popup = AddPopup<UnlockLevelPopup>("UnlockLevelPopup", parent, window, {900, 700}, "Locked Level");
    Label("Description", window, "Watch an advert to unlock this level", {800, 90}, {0, 40});
    popup->_unlockButton =
        AddButton("UnlockButton", "Unlock (Ad)", window, {0, -170}, Palette::kButtonGreen, {380, 130});
    popup->_closeButton = AddButton("CloseButton", "X", window, {380, 280}, Palette::kButtonGrey, {100, 100});
    return popup;
}

UIMessage* CreateFloatingMessage(Transform* canvas) {
    RectTransform* root = CreateStretched("DisconnectedMessage", canvas);
    RectTransform* textRect = Rect("Text", root, {900, 120}, {0, 0});
    auto* message = root->gameObject()->AddComponent<UIMessage>();
    message->_messageText = AddText(textRect, "", 64, Palette::kAccent);
    root->gameObject()->SetActive(false);
    return message;
}

}  // namespace PopupSetup
