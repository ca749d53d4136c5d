#pragma once
// The one builder placeholder scenes are written on: shape objects and paint layers made from Def structs
// filled with designated initializers, and the placeholder art's palette.
//
//   auto* mug = engine::CreateShapeObject("Mug", desk, {.position = {0.6f, -4.6f, 0}, .size = {1.3f, 1.3f},
//                                                       .color = Palette::kWhite, .label = "Mug",
//                                                       .layer = "DeselectedItem", .collider =
//                                                       engine::ShapeCollider::Box});
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Transform;
class PaintableTexture;
class Component;
class GameObject;

// The collider a shape object gets: none, its box, the circle inside its box, or its drawn outline.
enum class ShapeCollider { None, Box, Circle, Outline };

// One placeholder piece: where it lies under its parent, what it draws, where it sorts, how it collides.
struct ShapeDef {
    Vector3 position{};  // local to the parent
    float angle = 0;     // degrees about z
    ShapeKind kind = ShapeKind::RoundedRectangle;
    Vector2 size{1, 1};  // world units
    Color color = Color::white();
    std::string label{};
    Color labelColor = Color::black();
    std::string layer = "Default";  // sorting layer
    int order = 0;                  // sorting order within the layer
    float cornerRadius = 0.15f;     // rounded rectangles
    std::vector<Vector2> points{};  // polygons, around the pivot; the size is taken from them
    Vector2 pivot{0.5f, 0.5f};
    ShapeCollider collider = ShapeCollider::None;
    bool trigger = false;  // the collider is a trigger
    bool active = true;    // the object starts active
    float pixelsPerUnit = 100;  // texture detail; a backdrop the size of the screen needs far fewer
};

// The shape spec (sprite look) of a def.
ShapeSpec ToShapeSpec(const ShapeDef& def);
// The sprite a def draws, for a piece that swaps between looks (its pose, sorting and collider aside).
std::shared_ptr<Sprite> ShapeSprite(const ShapeDef& def);

// A new object under `parent` (null: the scene root) drawing the def's shape, with its collider.
SpriteRenderer* CreateShapeObject(const std::string& name, Transform* parent, const ShapeDef& def);

// A texture of `size` world units at `texelsPerUnit`, `color` wherever `inside(x, y)` holds for the texel's
// centre in local units around the middle, clear elsewhere.
std::shared_ptr<Texture2D> DrawnTexture(Vector2 size, float texelsPerUnit, const Color& color,
                                        const std::function<bool(float x, float y)>& inside);
// The same with a colour per texel: `colorAt(x, y)` for the texel's centre (clear leaves it empty), for
// looks of more than one colour (streaked hair, spotted foam).
std::shared_ptr<Texture2D> PatternTexture(Vector2 size, float texelsPerUnit,
                                          const std::function<Color(float x, float y)>& colorAt);
// A disc of `radius` in the middle of a square texture `side` units wide.
std::shared_ptr<Texture2D> DiscTexture(float side, float radius, float texelsPerUnit, const Color& color);

// One paint layer: a quad as big as its texture that painters of its group stamp, with a change counter
// that measures only the texels the texture covers.
struct PaintLayerDef {
    Vector3 position{};                    // local to the parent
    std::shared_ptr<Texture2D> texture{};  // the layer's shape and starting content (required)
    float texelsPerUnit = 20;
    Color tint = Color::white();  // the starting content's tint; alpha 0 starts the layer clear
    int group = 0;                // painters paint only layers of their own group
    std::string layer = "Default";
    int order = 0;
    bool active = true;
};

// A new object under `parent` holding the def's paint layer, its renderer and its change counter.
PaintableTexture* CreatePaintLayer(const std::string& name, Transform* parent, const PaintLayerDef& def);

// A tool's brush: painters at the tool's tip (or `position` from it), one per group, switched off until the
// tool is held.
struct BrushDef {
    Vector3 position{};            // local to the tool
    float radius = 0.2f;           // world units
    std::vector<int> groups{0};    // the paint layers' groups it paints
    BlendMode blend = BlendMode::Paint;
    Color color = Color::white();  // the paint, or the strength of an eraser (alpha)
};

// A new switched-off object "Brush" under `tool` holding the def's painters.
GameObject* CreateBrush(Component* tool, const BrushDef& def);

}  // namespace engine

// The placeholder art's colours, shared by every scene, popup and service screen: the screens' and
// popups' first, then the pieces'.
namespace Palette {
inline const engine::Color kBackground{0.98f, 0.91f, 0.80f, 1};
inline const engine::Color kPanel{1.0f, 0.80f, 0.55f, 1};
inline const engine::Color kAccent{0.95f, 0.45f, 0.35f, 1};
inline const engine::Color kTrack{0.45f, 0.30f, 0.25f, 1};
inline const engine::Color kTitle{0.35f, 0.20f, 0.15f, 1};
inline const engine::Color kLabel{0.196f, 0.196f, 0.196f, 1};  // a label's own colour
inline const engine::Color kCurtain{0, 0, 0, 0};               // black, hidden until it fades in
inline const engine::Color kDim{0, 0, 0, 0.6f};                // the backdrop behind a popup
inline const engine::Color kWindow{0.99f, 0.96f, 0.9f, 1};
inline const engine::Color kButtonGreen{0.45f, 0.8f, 0.45f, 1};
inline const engine::Color kButtonBlue{0.45f, 0.65f, 0.95f, 1};
inline const engine::Color kButtonOrange{0.98f, 0.7f, 0.35f, 1};
inline const engine::Color kButtonGrey{0.8f, 0.8f, 0.8f, 1};
inline const engine::Color kButtonLight{0.85f, 0.85f, 0.85f, 1};
inline const engine::Color kDeepBlue{0.2f, 0.35f, 0.7f, 1};
inline const engine::Color kStar{1.0f, 0.82f, 0.2f, 1};
inline const engine::Color kNotice{0.95f, 0.25f, 0.25f, 1};
inline const engine::Color kSticker{1.0f, 0.78f, 0.2f, 1};
inline const engine::Color kNight{0.13f, 0.15f, 0.26f, 1};
inline const engine::Color kNightBar{0.18f, 0.2f, 0.32f, 1};  // opaque: nothing under it shows through
inline const engine::Color kCard{0.98f, 0.95f, 0.88f, 1};
inline const engine::Color kAdvert{0.9f, 0.3f, 0.3f, 1};
inline const engine::Color kSlate{0.45f, 0.5f, 0.62f, 1};
inline const engine::Color kPaper{0.98f, 0.96f, 0.92f, 1};
inline const engine::Color kInk{0.2f, 0.2f, 0.25f, 1};
inline const engine::Color kConfirm{0.3f, 0.72f, 0.4f, 1};
inline const engine::Color kCancel{0.7f, 0.7f, 0.72f, 1};
inline const engine::Color kGold{1.0f, 0.8f, 0.15f, 1};

inline const engine::Color kWhite{0.95f, 0.95f, 0.95f, 1};
inline const engine::Color kRed{0.85f, 0.30f, 0.30f, 1};
inline const engine::Color kOrange{0.95f, 0.60f, 0.25f, 1};
inline const engine::Color kYellow{0.98f, 0.80f, 0.20f, 1};
inline const engine::Color kGreen{0.30f, 0.60f, 0.40f, 1};
inline const engine::Color kTeal{0.25f, 0.65f, 0.65f, 1};
inline const engine::Color kBlue{0.35f, 0.55f, 0.75f, 1};
inline const engine::Color kIndigo{0.40f, 0.45f, 0.85f, 1};
inline const engine::Color kPurple{0.60f, 0.40f, 0.75f, 1};
inline const engine::Color kPink{0.95f, 0.60f, 0.70f, 1};
inline const engine::Color kBrown{0.50f, 0.33f, 0.22f, 1};
inline const engine::Color kWood{0.70f, 0.50f, 0.33f, 1};
inline const engine::Color kSkin{0.98f, 0.82f, 0.70f, 1};
inline const engine::Color kGrey{0.60f, 0.60f, 0.62f, 1};
inline const engine::Color kDark{0.25f, 0.22f, 0.22f, 1};
inline const engine::Color kDirt{0.45f, 0.35f, 0.20f, 1};
inline const engine::Color kWater{0.55f, 0.80f, 0.95f, 0.8f};
inline const engine::Color kFoam{1.0f, 1.0f, 1.0f, 0.9f};
inline const engine::Color kLinen{0.93f, 0.88f, 0.80f, 1};
inline const engine::Color kSand{0.85f, 0.80f, 0.65f, 1};
inline const engine::Color kShadowBrown{0.33f, 0.24f, 0.17f, 1};
inline const engine::Color kTapWater{0.55f, 0.8f, 1.0f, 1};
inline const engine::Color kSteel{0.75f, 0.78f, 0.82f, 1};
inline const engine::Color kCream{0.98f, 0.96f, 0.9f, 1};
inline const engine::Color kSoySauce{0.7f, 0.3f, 0.15f, 1};
inline const engine::Color kLeaf{0.4f, 0.75f, 0.3f, 1};
inline const engine::Color kCharcoal{0.2f, 0.2f, 0.2f, 1};
inline const engine::Color kDough{0.96f, 0.87f, 0.68f, 1};
inline const engine::Color kTomato{0.85f, 0.2f, 0.12f, 1};
inline const engine::Color kCheese{1.0f, 0.9f, 0.45f, 1};
inline const engine::Color kBatter{0.95f, 0.85f, 0.55f, 1};
inline const engine::Color kCake{0.9f, 0.7f, 0.35f, 1};
inline const engine::Color kBaked{0.75f, 0.45f, 0.15f, 1};
inline const engine::Color kGrass{0.62f, 0.80f, 0.45f, 1};
inline const engine::Color kMoss{0.35f, 0.50f, 0.20f, 1};
inline const engine::Color kMud{0.40f, 0.28f, 0.18f, 1};
inline const engine::Color kGlass{0.85f, 0.93f, 1.0f, 0.55f};
inline const engine::Color kJuice{1.0f, 0.55f, 0.15f, 1};
}  // namespace Palette
