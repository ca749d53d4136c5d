#pragma once
// A line through world points, drawn as quads whose width and colour run from start to end.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A line renderer.
class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;            // world units at the first point
    float endWidth = 0.1f;              // world units at the last point
    Color startColor = Color::white();  // colour at the first point
    Color endColor = Color::white();    // colour at the last point
    bool useWorldSpace = true;          // false: points are in the object's local space

    int positionCount() const { return static_cast<int>(_points.size()); }  // how many points
    // Adds zero points or drops the last ones.
    void SetPositionCount(int n) { _points.resize(static_cast<size_t>(std::max(0, n))); }
    void SetPosition(int index, const Vector3& p);  // moves one point (out of range: an error)
    Vector3 GetPosition(int index) const;           // one point (out of range: zero)
    // Replaces every point.
    void SetPositions(const std::vector<Vector3>& points) { _points = points; }

    Bounds bounds() const override;        // the box around the points
    void Draw(DrawContext& ctx) override;  // draws the line

private:
    Vector3 WorldPoint(int i) const;
    std::vector<Vector3> _points = {Vector3::zero(), Vector3::forward()};
};

}  // namespace engine
