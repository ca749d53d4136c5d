#pragma once
// What the popups ask of the level flow, the scene loader and the sticker panel, kept in one place
// (PopupLinks.cpp) so each reads the live object; tests replace the functions and Reset() puts the live
// callers back.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

struct LevelSO;

struct PopupLinks {
    // GameController::GameSkip of the level being played.
    static std::function<void()> skipLevel;
    // GameController::IsFinished: the level has already ended (won or skipped).
    static std::function<bool()> isLevelFinished;
    // SceneLoaderManager::LoadScene(sceneName, callback).
    static std::function<void(const std::string& sceneName, std::function<void()> callback)> loadScene;
    // UIController::Show<StickerShopPanel>, no callback, no delay.
    static std::function<void()> showStickerShop;

    static void Reset();

    // Loads a scene and sets the state Start once it is in.
    static void LoadSceneThenStart(const std::string& sceneName);
    // The button effect and "Button_Click" with its "ButtonName".
    static void ButtonClick(const char* buttonName);
    // "GameName" of a level (empty without one).
    static std::string GameName(const LevelSO* level);
    // The level a popup was opened with as its first data value, or null.
    static const LevelSO* LevelFromData(const std::any& data);
    // The sizes, in texels, a level picture is drawn at: as a Home card shows it on the 720-wide screen
    // (its 240×170 preview at the canvas's 2/3 scale), so the cards stay light; and as a popup shows it.
    static constexpr engine::Vector2Int kCardPictureSize{160, 114};
    static constexpr engine::Vector2Int kPopupPictureSize{300, 300};
    // The picture of a level's capture or hint name: a placeholder card until the art exists.
    static std::shared_ptr<engine::Sprite> LevelPicture(const std::string& pictureName,
                                                        engine::Vector2Int size = kCardPictureSize);
    // The same picture's card without its label, one drawing for all, until the picture is drawn.
    static std::shared_ptr<engine::Sprite> BlankLevelPicture(const std::string& pictureName,
                                                             engine::Vector2Int size = kCardPictureSize);
};
