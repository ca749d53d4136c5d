/*
 * Creates scene objects with their components already set, so that scene builders can chain the
 * calls. Stretched and Anchored return the rectangle that AddImage and AddText then draw on, and
 * FloatingMessage combines them. The pointers returned are for wiring only; the objects belong to
 * the scene.
 */
#include "content/Placeholders.h"

namespace Placeholders {

engine::Camera* MainCamera(const engine::Color& background) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the visible height, so the view is 19.2 world units high.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = background;
    return camera;
}

engine::Canvas* RootCanvas(const std::string& name, engine::RenderMode mode, int sortingOrder) {
    engine::RectTransform* rt = engine::CreateUIObject(name);
    auto* canvas = rt->gameObject()->AddComponent<engine::Canvas>();
    canvas->renderMode = mode;
    canvas->sortingOrder = sortingOrder;
    // Without a raycaster the canvas's graphics would receive no pointer events.
    rt->gameObject()->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rt = engine::CreateUIObject(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors spread over the parent, the size delta is added to the parent's size, so
    // zero means an exact fit.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

engine::RectTransform* Anchored(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rt = engine::CreateUIObject(name, parent);
    rt->SetAnchors(anchor, anchor);
    // Here the anchors meet in a point, so the delta is the size itself: {900, 120} gives 900 by
    // 120.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::Image* AddImage(engine::RectTransform* rt, const engine::Color& color, bool raycastTarget) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Text* AddText(engine::RectTransform* rt, const std::string& text, int fontSize,
                      const engine::Color& color) {
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Keeps a label from catching taps meant for the button beneath it.
    label->raycastTarget = false;
    return label;
}

UIMessage* FloatingMessage(engine::Transform* canvas) {
    engine::RectTransform* root = Stretched("DisconnectedMessage", canvas);
    engine::RectTransform* textRect = Anchored("Text", root, {0.5f, 0.5f}, {0, 0}, {900, 120});
    auto* message = root->gameObject()->AddComponent<UIMessage>();
    message->_messageText = AddText(textRect, "", 64, Colors::kAccent);
    root->gameObject()->SetActive(false);
    return message;
}

}  // namespace Placeholders
