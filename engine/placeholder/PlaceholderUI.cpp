/*
 * Builds placeholder screens from small steps: an object with a rectangle is made first, then
 * sized and anchored, then given an image or text. The larger builders are stacked on the smaller
 * ones, so a button is a shape or block with a Button added and, if it has a caption, a label
 * stretched over it. A change to CreateBlock or AddText therefore reaches buttons as well.
 */
#include "engine/placeholder/PlaceholderUI.h"

#include <algorithm>

namespace PlaceholderUI {

using namespace engine;

namespace {
// Shape sprites at half their canvas size in pixels: placeholders need no sharper edges.
constexpr float kShapePixelsPerUnit = 50.0f;
// The camera's half height in world units: the screen is about 10.8 x 19.2 units.
constexpr float kCameraSize = 9.6f;
}  // namespace

Camera* CreateMainCamera(const Color& background) {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = background;
    return camera;
}

Canvas* CreateCanvas(const std::string& name, Transform* parent, RenderMode mode, int sortingOrder) {
    RectTransform* rt = CreateUIObject(name, parent);
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = mode;
    canvas->sortingOrder = sortingOrder;
    // The raycaster is what lets the graphics on this canvas take pointers.
    rt->gameObject()->AddComponent<GraphicRaycaster>();
    return canvas;
}

Canvas* CreateOverlayCanvas(const std::string& name, Transform* parent, int sortingOrder) {
    Canvas* canvas = CreateCanvas(name, parent, RenderMode::ScreenSpaceOverlay, sortingOrder);
    // Comes after the mode and order are set, so the layout is worked out for an overlay.
    canvas->Refresh();
    return canvas;
}

RectTransform* Stretch(RectTransform* rt) {
    // With the anchors at opposite corners, the size delta is added to the parent's size, so zero
    // means an exact fit.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

RectTransform* CreateStretched(const std::string& name, Transform* parent) {
    return Stretch(CreateUIObject(name, parent));
}

RectTransform* CreateAnchored(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size) {
    RectTransform* rt = CreateUIObject(name, parent);
    // Both anchors share one point, so the size delta is the full size. With a centred pivot,
    // anchor (0, 1), position (25, -25) and size 50 x 50 fill the parent's top-left corner.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// The position counts from the widget's own anchors, which stay as they are. Returns null, having
// moved nothing, if the widget has no RectTransform.
RectTransform* Place(Component* widget, Vector2 anchoredPosition) {
    auto* rt = RectTransform::Of(widget->transform());
    if (rt) rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

Image* AddImage(RectTransform* rt, const Color& color, bool raycastTarget) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Text* AddText(RectTransform* rt, const std::string& text, int fontSize, const Color& color) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Lets a press on the text reach the graphic behind it, which a button's label depends on.
    label->raycastTarget = false;
    return label;
}

Image* CreateBlock(const std::string& name, Transform* parent, Vector2 size, Color color) {
    RectTransform* rt = CreateUIObject(name, parent);
    rt->SetSizeDelta(size);
    return AddImage(rt, color, true);
}

Image* CreateShape(const std::string& name, Transform* parent, Vector2 size, Color color, ShapeKind kind) {
    // The image stays white because its colour multiplies the sprite's, and the shape's colour is
    // already drawn into the sprite.
    Image* image = CreateBlock(name, parent, size, Color::white());
    ShapeSpec spec;
    spec.kind = kind;
    // 100 canvas units make one world unit: a 300 x 130 button becomes 3 x 1.3, drawn at about 150
    // x 65 pixels with corners of radius 0.26.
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
    return AddText(rt, text, fontSize, color);
}

Button* CreateButton(const std::string& name, Transform* parent, const std::string& label, Vector2 size,
                     Color color, int fontSize, ButtonLook look, Color labelColor) {
    Image* image = look == ButtonLook::Rounded ? CreateShape(name, parent, size, color)
                                               : CreateBlock(name, parent, size, color);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    // An empty label adds no Text child at all. Stretching also clears the size the label was made
    // with; kept, it would make a 300 x 130 label 600 x 260.
    if (!label.empty())
        Stretch(CreateLabel("Label", image->transform(), label, fontSize, size, labelColor)->rectTransform());
    return button;
}

}  // namespace PlaceholderUI
