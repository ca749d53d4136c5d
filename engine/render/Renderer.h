#pragma once
// Renderers: the base with sorting and materials, and the sprite renderer with its overlay layers
// (paintable textures drawn over the sprite with the sprite's mapping).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Sorting.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class Transform;

// What a renderer draws into: the frame and the camera that projects the world onto it.
struct DrawContext {
    Framebuffer& frame;
    const Camera* camera = nullptr;
    ClipRect clip;

    Vector2 WorldToScreen(const Vector3& world) const;
    // World units to pixels at the camera plane (orthographic), 1 without a camera.
    float pixelsPerUnit() const;
};

class Renderer : public Component {
public:
    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return _layer; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const;

    // Shared until material() is asked for: then this renderer has its own copy.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    Material* material();
    // Swaps in a material as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> m);

    // World-space bounds of what it draws.
    virtual Bounds bounds() const;
    virtual void Draw(DrawContext&) {}

    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

private:
    std::string _layer = "Default";
    mutable int _layerIndex = 0;
    mutable unsigned _layerGeneration = ~0u;
    std::shared_ptr<Material> _material = Material::Default();
    bool _ownMaterial = false;
};

struct SpriteOverlay {
    std::shared_ptr<Texture2D> texture;
    Color tint = Color::white();
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Layers drawn above the sprite over its rectangle, in the order added (a texture is added once).
    void AddOverlay(std::shared_ptr<Texture2D> texture, Color tint = Color::white());
    void RemoveOverlay(const Texture2D* texture);
    void RemoveOverlay(const std::shared_ptr<Texture2D>& texture) { RemoveOverlay(texture.get()); }
    void SetOverlayTint(const Texture2D* texture, Color tint);
    const std::vector<SpriteOverlay>& overlays() const { return _overlays; }

    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;

private:
    std::vector<SpriteOverlay> _overlays;
};

// The mesh renderer of a skeleton stand-in: drawn as its placeholder sprite, sorted like any renderer.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;
};
using SkinnedMeshRenderer = MeshRenderer;

// Draws `sprite` with the object's full 3-D pose projected flat.
void DrawSprite(DrawContext& ctx, const Transform& t, const Sprite& sprite, Color tint, bool flipX,
                bool flipY, const Material* material, const std::vector<SpriteOverlay>* overlays = nullptr);
Bounds SpriteWorldBounds(const Transform& t, const Sprite* sprite);

}  // namespace engine
