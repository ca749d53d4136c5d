#pragma once
// A line through world points, drawn as quads whose width and colour run from start to end.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;  // false: points are in the object's local space

    int positionCount() const { return static_cast<int>(_points.size()); }
    void SetPositionCount(int n) { _points.resize(static_cast<size_t>(std::max(0, n))); }
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { _points = points; }

    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;

private:
    Vector3 WorldPoint(int i) const;
    std::vector<Vector3> _points = {Vector3::zero(), Vector3::forward()};
};

}  // namespace engine
