/*
 * Builds ready-made UI objects from the engine's canvas, image, text and button components. Each
 * Create function makes an object under the given parent, sets it up and returns the component,
 * not the object. They build on each other: a button is a shape with an optional stretched label,
 * and a shape is a block with a generated sprite. Place and Stretch adjust an existing rect and
 * hand it back.
 */
#include "services/PlaceholderUI.h"

#include <algorithm>

namespace PlaceholderUI {

using namespace engine;

namespace {
// Shape sprites at half their canvas size in pixels: placeholders need no sharper edges.
constexpr float kShapePixelsPerUnit = 50.0f;
}  // namespace

Canvas* CreateOverlayCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    RectTransform* rt = CreateUIObject(name, parent);
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    rt->gameObject()->AddComponent<GraphicRaycaster>();
    canvas->Refresh();
    return canvas;
}

RectTransform* Place(Component* widget, Vector2 anchoredPosition) {
    auto* rt = dynamic_cast<RectTransform*>(widget->transform());
    // A widget whose transform is no RectTransform stays where it is, and the caller gets null.
    if (rt) rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

RectTransform* Stretch(RectTransform* rt) {
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero makes both equal.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Image* CreateBlock(const std::string& name, Transform* parent, Vector2 size, Color color) {
    RectTransform* rt = CreateUIObject(name, parent);
    rt->SetSizeDelta(size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

Image* CreateShape(const std::string& name, Transform* parent, Vector2 size, Color color, ShapeKind kind) {
    Image* image = CreateBlock(name, parent, size, Color::white());
    ShapeSpec spec;
    spec.kind = kind;
    // 200 x 100 canvas units become 2 x 1 with a corner radius of 0.2 and, at 50 pixels per unit,
    // 100 x 50 pixels.
    spec.size = size / 100.0f;
    spec.cornerRadius = std::min(spec.size.x, spec.size.y) * 0.2f;
    spec.color = color;
    spec.pixelsPerUnit = kShapePixelsPerUnit;
    spec.name = name;
    image->sprite = MakeShapeSprite(spec);
    return image;
}

Text* CreateLabel(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                  Vector2 size, Color color) {
    RectTransform* rt = CreateUIObject(name, parent);
    rt->SetSizeDelta(size);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Otherwise the label would take the taps meant for the button under it.
    label->raycastTarget = false;
    return label;
}

Button* CreateButton(const std::string& name, Transform* parent, const std::string& label, Vector2 size,
                     Color color, int fontSize) {
    Image* image = CreateShape(name, parent, size, color);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    if (!label.empty())
        Stretch(CreateLabel("Label", image->transform(), label, fontSize, size)->rectTransform());
    return button;
}

}  // namespace PlaceholderUI
