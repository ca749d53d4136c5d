#pragma once
// Placeholder art: sprites drawn as a coloured shape with an optional label, rasterised once per look.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The outline of a placeholder shape; a star has five points, as wide and high as the size allows.
enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse, Polygon, Star };

// What a placeholder sprite looks like.
struct ShapeSpec {
    ShapeKind kind = ShapeKind::Rectangle;  // its outline
    Vector2 size{1, 1};                     // world units
    Color color = Color::white();           // its fill
    float cornerRadius = 0.15f;             // world units, rounded rectangles
    std::vector<Vector2> points{};  // polygons: local world units around the pivot; size is taken from them
    std::string label{};          // text drawn centred on it (none when empty)
    Color labelColor = Color::black();  // the text's colour
    float pixelsPerUnit = 100.0f;       // raster resolution
    Vector2 pivot{0.5f, 0.5f};          // normalised within the shape
    std::string name{};                 // the sprite's name
};

// A new sprite drawn from `spec`. Equal specs (all but the name) share one texture, drawn once: treat it
// as read-only. The sprite itself is the caller's own to change.
std::shared_ptr<Sprite> MakeShapeSprite(const ShapeSpec& spec);
// Lets go of every shared drawing (sprites already made keep theirs).
void ClearShapeCache();

}  // namespace engine
