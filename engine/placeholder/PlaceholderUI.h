#pragma once
// The one set of user-interface builders placeholder screens are written on: canvases, stretched and
// anchored rectangles, coloured blocks and shapes, labels and buttons, in canvas units (1080 x 1920
// reference), until real art arrives.
//
//   engine::RectTransform* window = PlaceholderUI::CreateAnchored("Window", popup, PlaceholderUI::kCentre,
//                                                                 {0, 0}, {900, 800});
//   PlaceholderUI::AddImage(window, Palette::kWhite, true);
//   PlaceholderUI::CreateButton("CloseButton", window, "X", {100, 100}, Palette::kGrey);
#include <string>

#include "engine/core/Core.h"
#include "engine/placeholder/Placeholder.h"
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace PlaceholderUI {

// The middle of the parent, as an anchor.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// The main camera, orthographic and tagged so that Camera::main() finds it.
engine::Camera* CreateMainCamera(const engine::Color& background = Palette::kBackground);
// A root canvas (or one under `parent`) that takes pointers. Overlays draw above every camera canvas.
engine::Canvas* CreateCanvas(const std::string& name, engine::Transform* parent = nullptr,
                             engine::RenderMode mode = engine::RenderMode::ScreenSpaceCamera,
                             int sortingOrder = 0);
// A screen overlay canvas that takes pointers, laid out at once; higher orders on top.
engine::Canvas* CreateOverlayCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);

// Fills its parent's rectangle.
engine::RectTransform* Stretch(engine::RectTransform* rt);
// A new UI object filling its parent.
engine::RectTransform* CreateStretched(const std::string& name, engine::Transform* parent);
// A new UI object of a fixed size at `position` from `anchor` (both anchors there).
engine::RectTransform* CreateAnchored(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Puts a widget's rect at an anchored position and returns the rect.
engine::RectTransform* Place(engine::Component* widget, engine::Vector2 anchoredPosition);

// A plain coloured image on `rt` (no texture: cheap at any size); a raycast target takes presses.
engine::Image* AddImage(engine::RectTransform* rt, const engine::Color& color, bool raycastTarget);
// A label on `rt` that takes no pointers.
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int fontSize,
                      const engine::Color& color = Palette::kLabel);

// A plain coloured rectangle of `size`, centred in its parent.
engine::Image* CreateBlock(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Color color);
// A rounded or round shape drawn once into a small sprite.
engine::Image* CreateShape(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Color color, engine::ShapeKind kind = engine::ShapeKind::RoundedRectangle);
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text,
                          int fontSize, engine::Vector2 size, engine::Color color = engine::Color::white());

// How a button is drawn: a rounded shape, or a plain block.
enum class ButtonLook { Rounded, Block };
// A button with a centred label (the label takes no pointers; none when `label` is empty).
engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const std::string& label,
                             engine::Vector2 size, engine::Color color, int fontSize = 48,
                             ButtonLook look = ButtonLook::Rounded,
                             engine::Color labelColor = engine::Color::white());

}  // namespace PlaceholderUI
