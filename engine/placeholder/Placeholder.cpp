/*
 * Turns def structs into scene objects: shape pieces with an optional collider, paint layers and
 * tool brushes, plus the textures that paint layers can start from. A shape's look goes from def
 * to spec to sprite, and the collider is then fitted to that drawing. The texture builders walk
 * the texels and ask a callback about each centre. Layers and brushes meet through their group
 * numbers, so a brush has to name the group of the layer it should paint.
 */
#include "engine/placeholder/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/Painter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

// Carries over the look alone; pose, sorting and collider are left to CreateShapeObject. A look
// field added to ShapeDef has to be copied here too, or ShapeSprite and CreateShapeObject both
// ignore it.
ShapeSpec ToShapeSpec(const ShapeDef& def) {
    ShapeSpec spec;
    spec.kind = def.kind;
    spec.size = def.size;
    spec.color = def.color;
    spec.cornerRadius = def.cornerRadius;
    spec.points = def.points;
    spec.label = def.label;
    spec.labelColor = def.labelColor;
    spec.pivot = def.pivot;
    spec.pixelsPerUnit = def.pixelsPerUnit;
    return spec;
}

std::shared_ptr<Sprite> ShapeSprite(const ShapeDef& def) {
    return MakeShapeSprite(ToShapeSpec(def));
}

SpriteRenderer* CreateShapeObject(const std::string& name, Transform* parent, const ShapeDef& def) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(def.position);
    if (def.angle != 0) go->transform()->SetLocalEulerAngles({0, 0, def.angle});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = ShapeSprite(def);
    if (def.layer != "Default") r->SetSortingLayerName(def.layer);
    r->sortingOrder = def.order;
    Collider2D* collider = nullptr;
    // The box and circle sit on the drawn shape, whatever its pivot.
    Vector2 centre{(0.5f - def.pivot.x) * def.size.x, (0.5f - def.pivot.y) * def.size.y};
    switch (def.collider) {
        case ShapeCollider::None:
            break;
        case ShapeCollider::Box: {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize(def.size);
            collider = box;
            break;
        }
        case ShapeCollider::Circle: {
            auto* circle = go->AddComponent<CircleCollider2D>();
            // The shorter side sets the circle: a 2 x 1 shape gets radius 0.5.
            circle->SetRadius(std::min(def.size.x, def.size.y) / 2);
            collider = circle;
            break;
        }
        case ShapeCollider::Outline:
            // The collider is handed no points here, so the outline is put on the sprite before
            // the component is added.
            r->sprite->physicsShapes = {r->sprite->outline};
            collider = go->AddComponent<PolygonCollider2D>();
            // The offset worked out above is for the box and the circle; zero keeps it off the
            // outline.
            centre = {};
            break;
    }
    if (collider) {
        // A 1 x 2 shape with pivot (0.5, 0) gets the offset (0, 1), so its box spans y 0 to 2
        // above the object.
        if (centre.x != 0 || centre.y != 0) collider->SetOffset(centre);
        collider->SetIsTrigger(def.trigger);
    }
    if (!def.active) go->SetActive(false);
    return r;
}

// `inside` must hold a callable: there is at least one texel to ask about, and calling an empty
// std::function throws.
std::shared_ptr<Texture2D> DrawnTexture(Vector2 size, float texelsPerUnit, const Color& color,
                                        const std::function<bool(float x, float y)>& inside) {
    // Rounded to whole texels but kept at one or more: 0.01 units at 20 texels a unit is 0.2,
    // which rounds to 0 and is raised to 1.
    int tw = std::max(1, static_cast<int>(std::lround(size.x * texelsPerUnit)));
    int th = std::max(1, static_cast<int>(std::lround(size.y * texelsPerUnit)));
    auto texture = Texture2D::Create(tw, th);
    Color32 c = Color32::From(color);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            // The half texel moves the sample to the centre: 2 units at 2 texels a unit are
            // sampled at -0.75, -0.25, 0.25 and 0.75.
            float lx = (static_cast<float>(x) + 0.5f) / texelsPerUnit - size.x / 2;
            float ly = (static_cast<float>(y) + 0.5f) / texelsPerUnit - size.y / 2;
            if (inside(lx, ly)) texture->SetPixel32(x, y, c);
        }
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> PatternTexture(Vector2 size, float texelsPerUnit,
                                          const std::function<Color(float x, float y)>& colorAt) {
    int tw = std::max(1, static_cast<int>(std::lround(size.x * texelsPerUnit)));
    int th = std::max(1, static_cast<int>(std::lround(size.y * texelsPerUnit)));
    auto texture = Texture2D::Create(tw, th);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            float lx = (static_cast<float>(x) + 0.5f) / texelsPerUnit - size.x / 2;
            float ly = (static_cast<float>(y) + 0.5f) / texelsPerUnit - size.y / 2;
            Color c = colorAt(lx, ly);
            // A colour with alpha 0 is not written, so its red, green and blue are dropped; partly
            // clear colours are written.
            if (c.a > 0) texture->SetPixel32(x, y, Color32::From(c));
        }
    texture->Apply();
    return texture;
}

// A texel centred exactly on the rim counts as inside. A radius above half of `side` is cut off by
// the square's edges.
std::shared_ptr<Texture2D> DiscTexture(float side, float radius, float texelsPerUnit, const Color& color) {
    return DrawnTexture({side, side}, texelsPerUnit, color,
                        [radius](float x, float y) { return x * x + y * y <= radius * radius; });
}

PaintableTexture* CreatePaintLayer(const std::string& name, Transform* parent, const PaintLayerDef& def) {
    // Checked before the object is made, so a refused def leaves nothing behind in the scene.
    if (!def.texture) throw std::invalid_argument("CreatePaintLayer: a paint layer needs its texture");
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(def.position);
    int w = def.texture->width(), h = def.texture->height();
    // The quad gets a new texture of the same dimensions rather than def.texture itself, which
    // goes in below as the base content. 40 texels at 20 a unit make it 2 units wide.
    auto quad = Sprite::Create(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                               {0.5f, 0.5f}, def.texelsPerUnit);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = quad;
    if (def.layer != "Default") r->SetSortingLayerName(def.layer);
    r->sortingOrder = def.order;
    auto* layer = go->AddComponent<PaintableTexture>();
    layer->sprite = quad;
    layer->baseTexture = def.texture;
    layer->baseColor = def.tint;
    layer->group = def.group;
    go->AddComponent<ChangeCounter>()->mask = def.texture;
    if (!def.active) go->SetActive(false);
    return layer;
}

GameObject* CreateBrush(Component* tool, const BrushDef& def) {
    GameObject* go = GameObject::Create("Brush", tool->transform());
    // Switched off before the painters are added, so none of them runs while its fields are still
    // being set.
    go->SetActive(false);
    go->transform()->SetLocalPosition(def.position);
    // A group listed twice gets two painters, and an empty list leaves a brush that paints
    // nothing.
    for (int group : def.groups) {
        auto* p = go->AddComponent<Painter>();
        p->radius = def.radius;
        p->group = group;
        p->blend = def.blend;
        p->color = def.color;
    }
    return go;
}

}  // namespace engine
