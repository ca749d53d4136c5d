#pragma once
// What a canvas draws: images (sprite, colour, fill), raw images (a texture) and text. Colours are
// clamped when drawn and kept as set.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct UIDrawContext {
    Framebuffer& frame;
    const Canvas& canvas;
    ClipRect clip;
    float alpha = 1;  // canvas groups above
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    virtual void DrawGraphic(UIDrawContext& ctx) = 0;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    float fillAmount = 1.0f;

    void DrawGraphic(UIDrawContext& ctx) override;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    void DrawGraphic(UIDrawContext& ctx) override;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label; set `text` to what Format gives ("{0}%", "Lv. {0}", mm:ss...). Glyphs render when drawn, and
// again only when the text, size or wrap width change.
class Text : public Graphic {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }
    std::string text;
    int fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;

    void DrawGraphic(UIDrawContext& ctx) override;

private:
    std::shared_ptr<Texture2D> _glyphs;
    std::string _renderedText;
    int _renderedSize = 0, _renderedWrap = -1;
    TextAnchor _renderedAlign = TextAnchor::MiddleCenter;
};

}  // namespace engine
