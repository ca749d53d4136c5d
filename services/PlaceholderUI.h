#pragma once
// Small builders for the placeholder widgets of the game's popups and panels: coloured shapes and labels
// in canvas units (1080 x 1920 reference), until real art arrives.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace PlaceholderUI {

// A screen overlay canvas that takes pointers and draws above every camera canvas; higher orders on top.
engine::Canvas* CreateOverlayCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
// Puts a widget's rect at an anchored position and returns the rect.
engine::RectTransform* Place(engine::Component* widget, engine::Vector2 anchoredPosition);
// Fills its parent's rectangle.
engine::RectTransform* Stretch(engine::RectTransform* rt);
// A plain coloured rectangle (no texture: cheap at any size).
engine::Image* CreateBlock(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Color color);
// A rounded or round shape drawn once into a small sprite.
engine::Image* CreateShape(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Color color, engine::ShapeKind kind = engine::ShapeKind::RoundedRectangle);
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                          int fontSize, engine::Vector2 size, engine::Color color = engine::Color::white());
// A rounded button with a centred label (the label takes no pointers).
engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const std::string& label,
                             engine::Vector2 size, engine::Color color, int fontSize = 48);

}  // namespace PlaceholderUI
