#pragma once
// The software rasteriser: textured and solid parallelograms blended into an RGBA frame. Both backends
// draw through it; the window only presents the finished frame.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// An RGBA frame in screen pixels, row 0 at the bottom (the screen's own orientation).
struct Framebuffer {
    int width = 0, height = 0;    // in pixels
    std::vector<Color32> pixels;  // row-major

    void Resize(int w, int h);                  // resizes (at least 1×1); a new size starts opaque black
    void Clear(Color32 c);                      // fills every pixel
    void ClearRows(Color32 c, int y0, int y1);  // fills the rows [y0, y1)
    // One pixel; transparent black off the frame.
    Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        return pixels[static_cast<size_t>(y) * width + x];
    }
};

// Pixel bounds, max exclusive.
struct ClipRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The whole frame.
    static ClipRect Of(const Framebuffer& fb) { return {0, 0, fb.width, fb.height}; }
    // The overlap of two clips.
    ClipRect Intersect(const ClipRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }  // nothing can be drawn in it
};

// A parallelogram in screen pixels: p[0] at (u 0, v 0), p[1] at (1, 0), p[2] at (1, 1), p[3] at (0, 1).
// An orthographic projection of any 3-D affine pose of a flat quad is one of these.
struct ScreenQuad {
    Vector2 p[4];
};

// How a quad is painted.
struct QuadPaint {
    const Texture2D* texture = nullptr;  // null paints solid tint
    Rect source;                         // texel region spread over u, v in [0, 1]
    Color tint = Color::white();         // clamped to [0, 1] here; callers keep what was set
    // Only the part of the quad inside these u, v ranges is drawn (fills, liquids).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    Vector2 uvOffset;  // scrolls the texture inside the source region, wrapping
    // Radial fill: when in (0, 1), only the share of the turn clockwise from the top is drawn.
    float radial = 1;
    // Only pixel rows whose centre lies at or below this screen height are drawn (a level liquid surface).
    float belowY = std::numeric_limits<float>::infinity();
};

// The screen height below which `share` (0 to 1) of the quad's area lies: where a liquid filling that
// share of a vessel has its surface, level however the vessel is turned.
float LevelSurfaceY(const ScreenQuad& quad, float share);

// Blends one painted quad into the frame within `clip`.
void DrawQuad(Framebuffer& fb, const ScreenQuad& quad, const QuadPaint& paint, const ClipRect& clip);

// One quad of a frame's list.
struct QuadDraw {
    ScreenQuad quad;
    QuadPaint paint;
    ClipRect clip;
};

// Draws the list in order into the frame, pixel for pixel as DrawQuad one quad at a time would, but leaves
// out what a later quad paints over opaquely (a solid fill, or an upright sprite's opaque texels, at full
// alpha). The textures must stay alive and unchanged until it returns.
void DrawQuads(Framebuffer& fb, const QuadDraw* draws, size_t count);
// The same, drawing only the rows [rowBegin, rowEnd): bands of one frame can be drawn on different
// threads at once and come out as the whole list drawn on one.
void DrawQuads(Framebuffer& fb, const QuadDraw* draws, size_t count, int rowBegin, int rowEnd);

// The quad of an axis-aligned rectangle.
inline ScreenQuad QuadOfRect(float x, float y, float w, float h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

}  // namespace engine
