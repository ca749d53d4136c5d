#pragma once
// What the level flow shows on the level's on-screen panel. The gameplay panel of the user interface
// implements it, so the game controller never names the screens (they build on the core, not under it).
#include <memory>

#include "engine/render/Texture2D.h"

struct LevelSO;

class ILevelPanel {
public:
    virtual ~ILevelPanel() = default;
    // Shows the level time as "mm:ss".
    virtual void UpdateTimeRemaining(float seconds) = 0;
    // Locks the panel's buttons and fades them out: the level has ended.
    virtual void HideButtons() = 0;
    // Opens the level-complete popup with the level, its picture (taken over) and the stars of this visit.
    virtual void ShowLevelComplete(const LevelSO* level, std::shared_ptr<engine::Texture2D> texture,
                                   int star) = 0;
};
