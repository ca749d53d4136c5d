#pragma once
// What a canvas draws: images (sprite, colour, fill), raw images (a texture) and text. Colours are
// clamped when drawn and kept as set.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

// What a graphic draws into: the frame's draw list, its canvas and the clip of the masks above it.
struct UIDrawContext {
    DrawList& list;        // the frame's draws, added to in order
    const Canvas& canvas;  // the canvas it is drawn on
    ClipRect clip;         // where drawing may land
    float alpha = 1;       // canvas groups above
};

// The base of what a canvas draws; a raycast target can take pointers.
class Graphic : public Component {
public:
    Color color = Color::white();  // multiplied into what it draws
    bool raycastTarget = true;     // takes pointer hits

    // Its rect (null on a plain transform).
    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    virtual void DrawGraphic(UIDrawContext& ctx) = 0;  // draws itself
};

// A sprite stretched over the rect, whole or filled part-way.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };                         // whole, or filled part-way
    enum class FillMethod { Horizontal, Vertical, Radial360 };  // which way a filled image fills

    std::shared_ptr<Sprite> sprite;                  // null: a plain colour rectangle
    Type type = Type::Simple;                        // simple or filled
    FillMethod fillMethod = FillMethod::Horizontal;  // for filled images
    int fillOrigin = 0;                              // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    float fillAmount = 1.0f;                         // 0-1 of it drawn, for filled images

    void DrawGraphic(UIDrawContext& ctx) override;  // draws the sprite or its filled part
};

// A texture region stretched over the rect.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;  // null: nothing drawn
    Rect uvRect{0, 0, 1, 1};             // the part of the texture shown, normalised

    void DrawGraphic(UIDrawContext& ctx) override;  // draws the texture region
};

// Where text sits in its rect.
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
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }  // dark grey by default
    std::string text;                                     // what it shows
    int fontSize = 36;                                    // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;      // where in the rect
    bool wrap = true;                                     // wraps at the rect's width

    void DrawGraphic(UIDrawContext& ctx) override;  // draws the glyphs

private:
    std::shared_ptr<Texture2D> _glyphs;
    std::string _renderedText;
    int _renderedSize = 0, _renderedWrap = -1;
    TextAnchor _renderedAlign = TextAnchor::MiddleCenter;
};

}  // namespace engine
