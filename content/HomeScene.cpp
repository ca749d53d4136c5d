// The home screen: the level cards, the sticker bar and panel, the settings and unlock popups, and the
// zone kept free for a medium-rectangle advert.
#include "content/Scenes.h"
#include "core/AudioSetup.h"
#include "core/GameManager.h"
#include "engine/placeholder/PlaceholderUI.h"
#include "services/MrecBannerController.h"
#include "ui/LevelCardWidgets.h"
#include "ui/PopupSetup.h"
#include "ui/SettingPopup.h"
#include "ui/StickerWidgets.h"
#include "ui/UIController.h"
#include "ui/UnlockLevelPopup.h"
#include "ui/UnlockNormalLevelPopup.h"

using namespace engine;
using namespace PlaceholderUI;

namespace Scenes {

void BuildHomeScene() {
    CreateMainCamera();
    // Carried over from the first scene in a normal run (this copy then steps aside); here so the scene
    // also works on its own.
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    AudioSetup::CreateAudioController();

    Canvas* canvas = CreateCanvas("UIController");
    Transform* root = canvas->transform();
    // The popups are made first so the panel can be wired to them, and moved above it afterwards.
    SettingPopup* setting = PopupSetup::CreateSettingPopup(root);
    UnlockNormalLevelPopup* unlockNormal = PopupSetup::CreateUnlockNormalLevelPopup(root);
    // For a scene that puts the paged selector here instead.
    PopupSetup::CreateUnlockLevelPopup(root);
    HomePanel* home = LevelCardWidgets::CreateHomePanel(root, setting, unlockNormal);
    home->IsShowed = true;
    home->transform()->SetAsFirstSibling();

    UIStickerBar* stickerBar = StickerWidgets::CreateStickerBar(home->transform());
    auto* barRect = dynamic_cast<RectTransform*>(stickerBar->transform());
    barRect->SetAnchors({1, 1}, {1, 1});
    barRect->SetAnchoredPosition({-330, -100});
    StickerWidgets::CreateStickerShopPanel(root);

    // Nothing is ever shown in the zone; it is sized for the advert and stays hidden.
    RectTransform* mrecObject = CreateUIObject("MrecBannerController", root);
    auto* mrec = mrecObject->gameObject()->AddComponent<MrecBannerController>();
    RectTransform* zone = CreateUIObject("MrecBannerZone", mrecObject);
    zone->SetAnchors({0, 0}, {1, 0});
    zone->SetSizeDelta({0, 10});
    zone->gameObject()->SetActive(false);
    Stretch(mrecObject);
    mrec->_mrecBannerZone = zone->gameObject();
    mrec->_mrecBannerRect = zone;
    mrec->_canvasRect = dynamic_cast<RectTransform*>(root);

    canvas->gameObject()->AddComponent<UIController>()->_disconnectedMessage =
        PopupSetup::CreateFloatingMessage(root);
}

}  // namespace Scenes
