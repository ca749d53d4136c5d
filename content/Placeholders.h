#pragma once
// The small builder the placeholder scenes are written on: a camera, canvases, and rectangles and labels
// on them, in the colours of the placeholder art.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMessage.h"

namespace Placeholders {

// The shared palette.
namespace Colors {
inline const engine::Color kBackground{0.98f, 0.91f, 0.80f, 1};
inline const engine::Color kPanel{1.0f, 0.80f, 0.55f, 1};
inline const engine::Color kAccent{0.95f, 0.45f, 0.35f, 1};
inline const engine::Color kTrack{0.45f, 0.30f, 0.25f, 1};
inline const engine::Color kTitle{0.35f, 0.20f, 0.15f, 1};
inline const engine::Color kCurtain{0, 0, 0, 0};  // black, hidden until it fades in
}  // namespace Colors

// The main camera, tagged so that Camera::main() finds it.
engine::Camera* MainCamera(const engine::Color& background = Colors::kBackground);

// A root canvas that takes pointers. Overlays draw above every camera canvas.
engine::Canvas* RootCanvas(const std::string& name,
                           engine::RenderMode mode = engine::RenderMode::ScreenSpaceCamera,
                           int sortingOrder = 0);

// A UI object filling its parent, or anchored at `anchorMin`..`anchorMax` with a fixed size where the
// anchors meet.
engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);
engine::RectTransform* Anchored(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);

engine::Image* AddImage(engine::RectTransform* rt, const engine::Color& color, bool raycastTarget = false);
engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int fontSize,
                      const engine::Color& color = Colors::kTitle);

// The floating message of a scene's UI ("No internet connection"), hidden until shown; put it last under
// the canvas so that it draws above the panels and popups.
UIMessage* FloatingMessage(engine::Transform* canvas);

}  // namespace Placeholders
