/*
 * Turns sprites into textured quads on the frame's draw list and keeps the state renderers rely
 * on: the list of enabled ones, a cached sorting-layer index and a material copied when a renderer
 * wants its own. Both Draw overrides go through DrawSprite, which poses four local corners,
 * projects them through the DrawContext's camera and adds one quad, then more for overlays.
 * SpriteWorldBounds poses the same rectangle but stays in world space.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// Built on first use, so it does not depend on static initialisation order. The pointers are not
// owned: a renderer has to leave through OnDisable before it dies.
std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Vector2 DrawContext::WorldToScreen(const Vector3& world) const {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

float DrawContext::pixelsPerUnit() const {
    if (!camera) return 1.0f;
    // The divisor is the full visible height: 1920 pixels over half extents of 5 units give 1920 /
    // 10 = 192.
    return camera->pixelHeight() / (2.0f * camera->halfExtents().y);
}

const std::vector<Renderer*>& Renderer::Enabled() {
    return EnabledList();
}

void Renderer::OnEnable() {
    EnabledList().push_back(this);
}
void Renderer::OnDisable() {
    std::erase(EnabledList(), this);
}

void Renderer::SetSortingLayerName(std::string name) {
    _layer = std::move(name);
    // Makes the cached index stale, so the next sortingLayerIndex() looks up the new name.
    _layerGeneration = ~0u;
}

int Renderer::sortingLayerIndex() const {
    if (_layerGeneration != SortingLayers::generation()) {
        _layerIndex = SortingLayers::IndexOf(_layer);
        _layerGeneration = SortingLayers::generation();
    }
    return _layerIndex;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    // Null becomes the default so that _material stays set, which material() needs when it clones.
    _material = m ? std::move(m) : Material::Default();
    _ownMaterial = false;
}

Material* Renderer::material() {
    if (!_ownMaterial) {
        _material = _material->Clone();
        _ownMaterial = true;
    }
    return _material.get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    // The default is cloned because material() will hand this one out without copying, and edits
    // would otherwise reach everyone sharing the default.
    _material = m ? std::move(m) : Material::Default()->Clone();
    _ownMaterial = true;
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

// ---------------------------------------------------------------------------------------------------------

void DrawSprite(DrawContext& ctx, const Transform& t, const Sprite& sprite, Color tint, bool flipX,
                bool flipY, const Material* material, const std::vector<SpriteOverlay>* overlays) {
    if (!sprite.texture || !sprite.texture->alive() || sprite.texture->width() == 0) return;
    Rect lb = sprite.localBounds();
    Vector3 local[4] = {{lb.xMin(), lb.yMin(), 0},
                        {lb.xMax(), lb.yMin(), 0},
                        {lb.xMax(), lb.yMax(), 0},
                        {lb.xMin(), lb.yMax(), 0}};
    Matrix4x4 m = t.localToWorldMatrix();
    ScreenQuad q;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = local[i];
        // Flips mirror about the local origin, not the rectangle's centre: x from -0.2 to 0.8
        // becomes 0.2 to -0.8. The corners keep their order, so the picture mirrors with them.
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
        q.p[i] = ctx.WorldToScreen(m.MultiplyPoint(p));
    }
    QuadPaint paint;
    paint.texture = sprite.texture.get();
    paint.source = sprite.rect;
    paint.tint = tint;
    if (material) {
        paint.tint = tint * material->color();
        paint.uvOffset = material->mainTextureOffset();
        // The liquid: −0.5 is empty, 0.5 full, and its surface stays level as the vessel tilts.
        if (material->shader == Material::kLiquidShader) {
            // A fill of 0.25 gives a share of 0.75, and a _ScaleRotate of 0.8 lowers that to 0.6.
            float share = material->GetFloat("_FillAmount") + 0.5f;
            if (material->HasProperty("_ScaleRotate")) share *= material->GetFloat("_ScaleRotate");
            paint.belowY = LevelSurfaceY(q, Mathf::Clamp01(share));
        }
    }
    ctx.list.Add(q, paint, ctx.clip);
    if (!overlays) return;
    for (const SpriteOverlay& o : *overlays) {
        if (!o.texture || !o.texture->alive() || o.texture->width() == 0) continue;
        QuadPaint op;
        op.texture = o.texture.get();
        // Overlays fade with the sprite but do not take its colour: alpha 0.8 under a tint alpha
        // of 0.5 gives 0.4.
        op.tint = o.tint.WithAlpha(o.tint.a * Mathf::Clamp01(tint.a));
        ctx.list.Add(q, op, ctx.clip);
    }
}

Bounds SpriteWorldBounds(const Transform& t, const Sprite* sprite) {
    if (!sprite) return Bounds(t.position(), Vector3::zero());
    Rect lb = sprite->localBounds();
    Matrix4x4 m = t.localToWorldMatrix();
    // Starts at a real corner, since growing from an empty box at the origin would pull the origin
    // in. A rotated pose can put any corner outermost, so all four count.
    Bounds b(m.MultiplyPoint({lb.xMin(), lb.yMin(), 0}), Vector3::zero());
    b.Encapsulate(m.MultiplyPoint({lb.xMax(), lb.yMin(), 0}));
    b.Encapsulate(m.MultiplyPoint({lb.xMax(), lb.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint({lb.xMin(), lb.yMax(), 0}));
    return b;
}

void SpriteRenderer::AddOverlay(std::shared_ptr<Texture2D> texture, Color tint) {
    if (!texture) return;
    // Adding a texture again keeps its place and its old tint; SetOverlayTint changes the tint.
    for (auto& o : _overlays)
        if (o.texture == texture) return;
    _overlays.push_back({std::move(texture), tint});
}

void SpriteRenderer::RemoveOverlay(const Texture2D* texture) {
    std::erase_if(_overlays, [&](const SpriteOverlay& o) { return o.texture.get() == texture; });
}

void SpriteRenderer::SetOverlayTint(const Texture2D* texture, Color tint) {
    for (auto& o : _overlays)
        if (o.texture.get() == texture) o.tint = tint;
}

Bounds SpriteRenderer::bounds() const {
    return SpriteWorldBounds(*transform(), sprite.get());
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (sprite)
        DrawSprite(ctx, *transform(), *sprite, color, flipX, flipY, sharedMaterial().get(), &overlays());
}

Bounds MeshRenderer::bounds() const {
    return SpriteWorldBounds(*transform(), sprite.get());
}

void MeshRenderer::Draw(DrawContext& ctx) {
    if (sprite) DrawSprite(ctx, *transform(), *sprite, color, false, false, sharedMaterial().get());
}

}  // namespace engine
