/*
 * Draws a polyline as short quads in the screen list. Points are stored as given and pass through
 * WorldPoint whenever bounds or Draw needs them, so switching useWorldSpace reinterprets the same
 * points. Draw measures the whole line first, then walks it again to place width and colour by
 * distance.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index out of bounds", this);
        return;
    }
    _points[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return _points[index];
}

Vector3 LineRenderer::WorldPoint(int i) const {
    return useWorldSpace ? _points[i] : transform()->TransformPoint(_points[i]);
}

// The box grows from the first point, not from the origin, which may lie off the line. With no
// points it is an empty box at the object's position.
Bounds LineRenderer::bounds() const {
    if (_points.empty()) return Bounds(transform()->position(), Vector3::zero());
    Bounds b(WorldPoint(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPoint(i));
    return b;
}

void LineRenderer::Draw(DrawContext& ctx) {
    int n = positionCount();
    if (n < 2) return;
    // Total length so width and colour follow the distance along the line.
    float total = 0;
    for (int i = 1; i < n; ++i) total += Vector3::Distance(WorldPoint(i - 1), WorldPoint(i));
    // Coinciding points give no length to divide by below.
    if (total <= 0) return;
    Color tint = sharedMaterial()->color();
    constexpr int kSteps = 4;  // pieces per segment, for the gradient
    float run = 0;
    for (int i = 1; i < n; ++i) {
        Vector3 a = WorldPoint(i - 1), b = WorldPoint(i);
        float len = Vector3::Distance(a, b);
        Vector2 d = Vector2(b.x - a.x, b.y - a.y).normalized();
        // The segment's direction turned a quarter in the XY plane; width is laid out along it.
        Vector3 side(-d.y, d.x, 0);
        for (int s = 0; s < kSteps; ++s) {
            // Shares of the whole length, not of the point count: with segments of 1 and 3 units,
            // the first covers 0 to 0.25, so widths 0.1 to 0.3 reach 0.15 at its end.
            float f0 = (run + len * s / kSteps) / total, f1 = (run + len * (s + 1) / kSteps) / total;
            Vector3 p0 = Vector3::LerpUnclamped(a, b, static_cast<float>(s) / kSteps);
            Vector3 p1 = Vector3::LerpUnclamped(a, b, static_cast<float>(s + 1) / kSteps);
            float w0 = Mathf::LerpUnclamped(startWidth, endWidth, f0) * 0.5f;
            float w1 = Mathf::LerpUnclamped(startWidth, endWidth, f1) * 0.5f;
            ScreenQuad q{{ctx.WorldToScreen(p0 - side * w0), ctx.WorldToScreen(p1 - side * w1),
                          ctx.WorldToScreen(p1 + side * w1), ctx.WorldToScreen(p0 + side * w0)}};
            QuadPaint paint;
            // Each piece has one flat colour, taken at its middle.
            paint.tint = Color::Lerp(startColor, endColor, (f0 + f1) * 0.5f) * tint;
            ctx.list.Add(q, paint, ctx.clip);
        }
        run += len;
    }
}

}  // namespace engine
