#pragma once
// Placeholder art: sprites drawn as a coloured shape with an optional label, rasterised once when made.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Star: five points, as wide and high as the size allows.
enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse, Polygon, Star };

struct ShapeSpec {
    ShapeKind kind = ShapeKind::Rectangle;
    Vector2 size{1, 1};  // world units
    Color color = Color::white();
    float cornerRadius = 0.15f;   // world units, rounded rectangles
    std::vector<Vector2> points{};  // polygons: local world units around the pivot; size is taken from them
    std::string label{};
    Color labelColor = Color::black();
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    std::string name{};
};

std::shared_ptr<Sprite> MakeShapeSprite(const ShapeSpec& spec);

}  // namespace engine
