#pragma once
// Renderers: the base with sorting and materials, and the sprite renderer with its overlay layers
// (paintable textures drawn over the sprite with the sprite's mapping).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Sorting.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class Transform;

// What a renderer draws into: the frame's draw list and the camera that projects the world onto it.
struct DrawContext {
    DrawList& list;                  // the frame's draws, added to in order
    const Camera* camera = nullptr;  // the projecting camera, or null
    ClipRect clip;                   // where drawing may land

    Vector2 WorldToScreen(const Vector3& world) const;  // a world point in frame pixels
    // World units to pixels at the camera plane (orthographic), 1 without a camera.
    float pixelsPerUnit() const;
};

// The base of everything drawn in the world: sorting layer, order and material.
class Renderer : public Component {
public:
    int sortingOrder = 0;                                           // higher draws on top within its layer
    const std::string& sortingLayerName() const { return _layer; }  // "Default" unless set
    void SetSortingLayerName(std::string name);                     // moves it to a sorting layer
    int sortingLayerIndex() const;  // that layer's place in the sorting-layer list

    // Shared until material() is asked for: then this renderer has its own copy.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> m);  // draws with `m`, shared
    Material* material();                                 // its own material instance, copied on first ask
    // Swaps in a material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> m);

    // World-space bounds of what it draws.
    virtual Bounds bounds() const;
    virtual void Draw(DrawContext&) {}  // adds its draws to the frame's list

    void OnEnable() override;   // joins the drawn renderers
    void OnDisable() override;  // leaves them

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

private:
    std::string _layer = "Default";
    mutable int _layerIndex = 0;
    mutable unsigned _layerGeneration = ~0u;
    std::shared_ptr<Material> _material = Material::Default();
    bool _ownMaterial = false;
};

// A texture drawn over a sprite with the sprite's mapping.
struct SpriteOverlay {
    std::shared_ptr<Texture2D> texture;  // what is drawn
    Color tint = Color::white();         // multiplied into it
};

// Draws a sprite with a colour and flips, and its overlay layers above it.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  // what it draws (nothing when null)
    Color color = Color::white();    // multiplied into the sprite
    bool flipX = false;              // mirrored left to right
    bool flipY = false;              // mirrored top to bottom

    // Layers drawn above the sprite over its rectangle, in the order added (a texture is added once).
    void AddOverlay(std::shared_ptr<Texture2D> texture, Color tint = Color::white());
    void RemoveOverlay(const Texture2D* texture);  // drops that overlay
    // The same.
    void RemoveOverlay(const std::shared_ptr<Texture2D>& texture) { RemoveOverlay(texture.get()); }
    void SetOverlayTint(const Texture2D* texture, Color tint);  // retints that overlay
    // The overlays in drawing order.
    const std::vector<SpriteOverlay>& overlays() const { return _overlays; }

    Bounds bounds() const override;        // the sprite's world rectangle
    void Draw(DrawContext& ctx) override;  // draws the sprite, then its overlays

private:
    std::vector<SpriteOverlay> _overlays;
};

// The mesh renderer of a skeleton stand-in: drawn as its placeholder sprite, sorted like any renderer.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;        // the placeholder drawn
    Color color = Color::white();          // multiplied into it
    Bounds bounds() const override;        // the placeholder's world rectangle
    void Draw(DrawContext& ctx) override;  // draws the placeholder
};
using SkinnedMeshRenderer = MeshRenderer;  // the skinned one draws the same way

// Draws `sprite` with the object's full 3-D pose projected flat.
void DrawSprite(DrawContext& ctx, const Transform& t, const Sprite& sprite, Color tint, bool flipX,
                bool flipY, const Material* material, const std::vector<SpriteOverlay>* overlays = nullptr);
// The world-space bounds of `sprite` drawn with `t`'s pose (empty at the position when null).
Bounds SpriteWorldBounds(const Transform& t, const Sprite* sprite);

}  // namespace engine
