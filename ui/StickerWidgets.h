#pragma once
// The sticker bar and the sticker panel as placeholder widgets, wired as a scene would wire them.
#include "engine/core/Core.h"
#include "ui/StickerShopPanel.h"
#include "ui/UIStickerBar.h"

namespace StickerWidgets {

// A 320 x 110 bar: a sticker mark, the count and a "+"; the whole bar is its button.
UIStickerBar* CreateStickerBar(engine::Transform* parent);
// The full-screen panel (inactive, for the UI controller to find) with its count, floating message, back
// button and the free card granting `freeAmount` stickers.
StickerShopPanel* CreateStickerShopPanel(engine::Transform* parent, int freeAmount = 20);

}  // namespace StickerWidgets
