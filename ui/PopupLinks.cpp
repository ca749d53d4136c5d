#include "ui/PopupLinks.h"

#include <algorithm>

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"
#include "engine/render/Shapes.h"
#include "services/AnalyticsManager.h"
#include "ui/StickerShopPanel.h"
#include "ui/UIController.h"

namespace {

// The level's own controller; never made on demand (a popup outside a level has none).
GameController* LiveGameController() {
    if (GameController::HasInstance()) return GameController::Instance();
    return engine::FindObjectOfType<GameController>();
}

void LiveSkipLevel() {
    if (GameController* game = LiveGameController())
        game->GameSkip();
    else
        engine::Debug::LogError("There is no level to skip");
}

bool LiveIsLevelFinished() {
    GameController* game = LiveGameController();
    return game && game->IsFinished();
}

void LiveLoadScene(const std::string& sceneName, std::function<void()> callback) {
    SceneLoaderManager::Instance()->LoadScene(sceneName, std::move(callback));
}

void LiveShowStickerShop() {
    UIController::Instance()->Show<StickerShopPanel>();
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

namespace {
engine::ShapeSpec LevelPictureSpec(const std::string& pictureName, engine::Vector2Int size) {
    engine::ShapeSpec spec;
    spec.kind = engine::ShapeKind::RoundedRectangle;
    // One texel per unit of `size`; the corners keep their share of the picture at every size.
    spec.size = {static_cast<float>(std::max(1, size.x)) / 100,
                 static_cast<float>(std::max(1, size.y)) / 100};
    spec.cornerRadius = 0.05f * std::min(spec.size.x, spec.size.y);
    spec.color = engine::Color(0.93f, 0.89f, 0.78f, 1);
    spec.label = pictureName;
    spec.name = pictureName;
    return spec;
}
}  // namespace

std::shared_ptr<engine::Sprite> PopupLinks::LevelPicture(const std::string& pictureName,
                                                         engine::Vector2Int size) {
    return engine::MakeShapeSprite(LevelPictureSpec(pictureName, size));
}

std::shared_ptr<engine::Sprite> PopupLinks::BlankLevelPicture(const std::string& pictureName,
                                                              engine::Vector2Int size) {
    engine::ShapeSpec spec = LevelPictureSpec(pictureName, size);
    spec.label.clear();
    return engine::MakeShapeSprite(spec);
}
