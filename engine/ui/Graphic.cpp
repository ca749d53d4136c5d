/*
 * Turns images, raw images and text into textured quads on the frame's draw list. Each DrawGraphic
 * checks that there is something to draw, takes the rect's screen quad, fills in a paint and adds
 * it with the context's clip. Text also caches its rendered glyph texture between frames and
 * places it as a smaller quad inside the rect.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/render/Font.h"

namespace engine {

namespace {
// Both alphas are clamped before multiplying: a colour alpha of 1.5 in a group at 0.5 gives 0.5,
// not 0.75.
Color Faded(Color c, float alpha) {
    return c.WithAlpha(Mathf::Clamp01(c.a) * Mathf::Clamp01(alpha));
}

// The point at (u, v) of a quad.
Vector2 At(const ScreenQuad& q, float u, float v) {
    // Two edges from corner 0 are enough because the quad is a parallelogram; u and v outside 0-1
    // give points beyond it.
    return q.p[0] + (q.p[1] - q.p[0]) * u + (q.p[3] - q.p[0]) * v;
}
}  // namespace

void Image::DrawGraphic(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    QuadPaint paint;
    paint.tint = Faded(color, ctx.alpha);
    if (sprite && sprite->texture && sprite->texture->alive()) {
        paint.texture = sprite->texture.get();
        paint.source = sprite->rect;
    }
    if (type == Type::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (f <= 0) return;
        // Filling trims one side: an amount of 0.3 from the left draws u 0 to 0.3, while origin 1
        // draws u 0.7 to 1.
        switch (fillMethod) {
            case FillMethod::Horizontal:
                (fillOrigin == 1 ? paint.u0 : paint.u1) = fillOrigin == 1 ? 1 - f : f;
                break;
            case FillMethod::Vertical:
                (fillOrigin == 1 ? paint.v0 : paint.v1) = fillOrigin == 1 ? 1 - f : f;
                break;
            case FillMethod::Radial360:
                paint.radial = f;
                break;
        }
    }
    ctx.list.Add(ScreenQuadOf(*rt, ctx.canvas), paint, ctx.clip);
}

void RawImage::DrawGraphic(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || !texture || !texture->alive() || texture->width() == 0) return;
    QuadPaint paint;
    paint.texture = texture.get();
    // Turns the normalised region into texture pixels: x 0.5 on a 256-wide texture starts at 128.
    paint.source = Rect(uvRect.x * texture->width(), uvRect.y * texture->height(),
                        uvRect.width * texture->width(), uvRect.height * texture->height());
    paint.tint = Faded(color, ctx.alpha);
    ctx.list.Add(ScreenQuadOf(*rt, ctx.canvas), paint, ctx.clip);
}

void Text::DrawGraphic(UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    ScreenQuad q = ScreenQuadOf(*rt, ctx.canvas);
    // Screen pixels per canvas unit, so glyphs render at the size they are seen.
    float scale = (q.p[3] - q.p[0]).magnitude() / r.height;
    // A font size of 36 at half scale renders at 18 pixels; tiny scales still ask for at least 1.
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    int wrapPx = wrap ? std::max(1, static_cast<int>(std::lround(r.width * scale))) : 0;
    // Anything that alters the glyph texture must be compared here, or a stale one stays on
    // screen. Colour is absent because it is applied as a tint.
    if (!_glyphs || text != _renderedText || px != _renderedSize || wrapPx != _renderedWrap ||
        alignment != _renderedAlign) {
        int col = static_cast<int>(alignment) % 3;
        _glyphs = Fonts::RenderText(text, px, wrapPx,
                                    col == 0   ? TextAlign::Left
                                    : col == 1 ? TextAlign::Center
                                               : TextAlign::Right);
        _renderedText = text, _renderedSize = px, _renderedWrap = wrapPx, _renderedAlign = alignment;
    }
    if (!_glyphs) return;
    // The glyph block's share of the rect, placed by the alignment.
    float gw = _glyphs->width() / scale / r.width, gh = _glyphs->height() / scale / r.height;
    // The anchors are listed row by row, three to a row: LowerCenter is 7, so column 1, row 2.
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float u0 = col == 0 ? 0 : col == 1 ? (1 - gw) * 0.5f : 1 - gw;
    // v runs upwards, so the upper row starts at 1 - gh: a block 0.4 high starts at 0.6, or at 0.3
    // when centred. A block larger than the rect is not shrunk and spills over its edges.
    float v0 = row == 2 ? 0 : row == 1 ? (1 - gh) * 0.5f : 1 - gh;
    ScreenQuad g{{At(q, u0, v0), At(q, u0 + gw, v0), At(q, u0 + gw, v0 + gh), At(q, u0, v0 + gh)}};
    QuadPaint paint;
    paint.texture = _glyphs.get();
    paint.tint = Faded(color, ctx.alpha);
    ctx.list.Add(g, paint, ctx.clip);
}

}  // namespace engine
