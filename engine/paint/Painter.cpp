/*
 * Turns a brush's movement into stamps on paintable layers. Each Update hands PaintStroke the
 * stretch from the last position to the current one; PaintStroke maps it into each matching
 * layer's texels, stamps along it and tells the hit receivers of objects it reached. OnEnable
 * forgets the last position, so no line joins the places before and after a pause.
 */
#include "engine/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintSystem.h"
#include "engine/paint/Paintable.h"

namespace engine {

namespace {
// Long jumps (a teleport, a dropped frame) cost at most this many stamps per layer.
constexpr int kMaxStampsPerStroke = 128;
}  // namespace

void Painter::OnEnable() {
    _hasLast = false;
}

void Painter::Update() {
    Vector3 here = transform()->position();
    // The first frame has no earlier place, so it stamps its own position; later frames leave out
    // the start, which the previous frame already stamped.
    PaintStroke(_hasLast ? _last : here, here, !_hasLast);
    _last = here;
    _hasLast = true;
}

bool Painter::PaintStroke(const Vector3& from, const Vector3& to, bool includeFrom) {
    const Color32 c = Color32::From(color);
    bool changed = false;
    _told.clear();
    // By index: a hit receiver may switch layers on or off.
    const auto& layers = PaintSystem::Get().layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        PaintableTexture* layer = layers[li];
        if (layer->group != group || !layer->acceptsPaint()) continue;
        Vector2 a, b;
        if (!layer->WorldToTexel(from, a) || !layer->WorldToTexel(to, b)) continue;
        Vector2 k = layer->texelsPerWorldUnit();
        float rx = radius * k.x, ry = radius * k.y;
        const Texture2D& tex = *layer->texture();
        // Skip layers the stroke's box misses.
        if (std::max(a.x, b.x) + rx < 0 || std::min(a.x, b.x) - rx > tex.width() ||
            std::max(a.y, b.y) + ry < 0 || std::min(a.y, b.y) - ry > tex.height())
            continue;
        // Half the smaller radius, so neighbouring stamps overlap, and at least half a texel, so a
        // zero radius cannot divide by zero. Radii of 6.4 give 3.2; a 10-texel move then takes 4
        // steps.
        float spacing = std::max(0.5f * std::min(std::max(rx, 0.5f), std::max(ry, 0.5f)), 0.5f);
        float length = (b - a).magnitude();
        // At least one step, as a still brush has length 0 and the loop divides by `steps`.
        int steps = std::clamp(static_cast<int>(std::ceil(length / spacing)), 1, kMaxStampsPerStroke);
        bool hit = false;
        for (int i = includeFrom ? 0 : 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / steps;
            TexelStamp s{a + (b - a) * t, rx, ry};
            if (s.center.x + rx < 0 || s.center.x - rx > tex.width() || s.center.y + ry < 0 ||
                s.center.y - ry > tex.height())
                continue;
            // Counts as a hit even if no texel changes, so receivers keep hearing a brush resting
            // on finished paint.
            hit = true;
            changed |= layer->Stamp(s, c, blend, decal.get());
        }
        if (!hit) continue;
        GameObject* go = layer->gameObject();
        // Several layers may share an object, whose receivers hear one stroke only once.
        if (std::find(_told.begin(), _told.end(), go) != _told.end()) continue;
        _told.push_back(go);
        Quaternion rot = transform()->rotation();
        // By index: a receiver may add components.
        for (size_t ci = 0; ci < go->components().size(); ++ci) {
            Component* comp = go->components()[ci].get();
            if (!comp->isActiveAndEnabled()) continue;
            if (auto* r = ComponentCast<IHitPoint>(comp))
                r->HandleHitPoint(false, 0, 1.0f, static_cast<int>(Time::frameCount()), to, rot);
        }
    }
    return changed;
}

}  // namespace engine
