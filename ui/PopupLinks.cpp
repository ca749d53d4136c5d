#include "ui/PopupLinks.h"

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/render/Shapes.h"
#include "services/AnalyticsManager.h"

// The level flow, the scene loader and the sticker panel are built beside the popups; until one is in
// the build its call says so in the log and does nothing.
#if __has_include("core/GameController.h")
#include "core/GameController.h"
#define POPUPS_HAVE_GAME_CONTROLLER 1
#endif
#if __has_include("core/SceneLoaderManager.h")
#include "core/SceneLoaderManager.h"
#define POPUPS_HAVE_SCENE_LOADER 1
#endif
#if __has_include("ui/StickerShopPanel.h")
#include "ui/StickerShopPanel.h"
#include "ui/UIController.h"
#define POPUPS_HAVE_STICKER_SHOP 1
#endif

namespace {

#ifdef POPUPS_HAVE_GAME_CONTROLLER
// The level's own controller; never made on demand (a popup outside a level has none).
GameController* LiveGameController() {
    if (GameController::HasInstance()) return GameController::Instance();
    return engine::FindObjectOfType<GameController>();
}
#endif

void LiveSkipLevel() {
#ifdef POPUPS_HAVE_GAME_CONTROLLER
    if (GameController* game = LiveGameController())
        game->GameSkip();
    else
        engine::Debug::LogError("There is no level to skip");
#else
    engine::Debug::LogError("The level flow is not part of this build: nothing to skip");
#endif
}

bool LiveIsLevelFinished() {
#ifdef POPUPS_HAVE_GAME_CONTROLLER
    GameController* game = LiveGameController();
    return game && game->IsFinished();
#else
    return false;
#endif
}

void LiveLoadScene(const std::string& sceneName, std::function<void()> callback) {
#ifdef POPUPS_HAVE_SCENE_LOADER
    SceneLoaderManager::Instance()->LoadScene(sceneName, std::move(callback));
#else
    (void)callback;
    engine::Debug::LogError("The scene loader is not part of this build: \"" + sceneName + "\" not loaded");
#endif
}

void LiveShowStickerShop() {
#ifdef POPUPS_HAVE_STICKER_SHOP
    if (UIController* ui = UIController::Instance()) ui->Show<StickerShopPanel>();
#else
    engine::Debug::LogError("StickerShopPanel does not exist!");
#endif
}

}  // namespace

std::function<void()> PopupLinks::skipLevel = LiveSkipLevel;
std::function<bool()> PopupLinks::isLevelFinished = LiveIsLevelFinished;
std::function<void(const std::string&, std::function<void()>)> PopupLinks::loadScene = LiveLoadScene;
std::function<void()> PopupLinks::showStickerShop = LiveShowStickerShop;

void PopupLinks::Reset() {
    skipLevel = LiveSkipLevel;
    isLevelFinished = LiveIsLevelFinished;
    loadScene = LiveLoadScene;
    showStickerShop = LiveShowStickerShop;
}

void PopupLinks::LoadSceneThenStart(const std::string& sceneName) {
    loadScene(sceneName, [] { GameManager::Instance()->UpdateState(GameState::Start); });
}

void PopupLinks::ButtonClick(const char* buttonName) {
    AudioController::Instance()->PlayEffectButton();
    AnalyticsManager::Instance()->LogEvent("Button_Click", "ButtonName", buttonName);
}

std::string PopupLinks::GameName(const LevelSO* level) {
    return level ? level->levelName : std::string();
}

const LevelSO* PopupLinks::LevelFromData(const std::any& data) {
    if (auto* p = std::any_cast<const LevelSO*>(&data)) return *p;
    if (auto* p = std::any_cast<LevelSO*>(&data)) return *p;
    if (auto* p = std::any_cast<std::shared_ptr<LevelSO>>(&data)) return p->get();
    if (auto* p = std::any_cast<std::shared_ptr<const LevelSO>>(&data)) return p->get();
    return nullptr;
}

std::shared_ptr<engine::Sprite> PopupLinks::LevelPicture(const std::string& pictureName) {
    engine::ShapeSpec spec;
    spec.kind = engine::ShapeKind::RoundedRectangle;
    spec.size = {3, 3};
    spec.color = engine::Color(0.93f, 0.89f, 0.78f, 1);
    spec.label = pictureName;
    spec.name = pictureName;
    return engine::MakeShapeSprite(spec);
}
