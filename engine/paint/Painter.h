#pragma once
// A brush: while switched on, every frame it stamps the layers of its group under it, along the way from
// where it was last frame so fast moves leave no gaps, and tells each painted object's hit receivers.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

class GameObject;

// A brush.
class Painter : public Component {
public:
    // Set in the scene
    float radius = 0.2f;                 // world units
    Color color = Color::white();        // times the decal; its alpha is the brush strength
    std::shared_ptr<Texture2D> decal;    // the brush shape (alpha) and colour; none: a solid disc
    BlendMode blend = BlendMode::Paint;  // paints or erases
    int group = 0;                       // paints only layers of this group

    // Sets the brush shape.
    void SetDecal(std::shared_ptr<Texture2D> texture) { decal = std::move(texture); }
    void SetColor(const Color& c) { color = c; }  // sets the brush colour

    // After every ordinary Update, so it paints where this frame's drags left it.
    int ExecutionOrder() const override { return 1000; }
    void OnEnable() override;  // starts the stroke where it is now
    void Update() override;    // paints from last frame's place to this one

    // Stamps along `from` → `to` (world) on every layer that takes this brush; `from` itself is stamped
    // only when `includeFrom`. Returns whether any texel changed.
    bool PaintStroke(const Vector3& from, const Vector3& to, bool includeFrom);

private:
    bool _hasLast = false;
    Vector3 _last;
    std::vector<GameObject*> _told;  // objects whose receivers heard this stroke
};

}  // namespace engine
