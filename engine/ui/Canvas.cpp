/*
 * Fits a root canvas to the screen, converts points between world and screen space, and answers
 * the hit-test and group queries that UI code needs. Refresh sets a root canvas's size, position,
 * rotation and scale so that it fills the view of the camera, or the pixel area when there is
 * none. The conversions resolve the camera through the root canvas, so a nested canvas follows its
 * root's render mode. Enabled canvases share one list, which OnEnable adds to and OnDisable
 * removes from.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

// Hands out the live list, so enabling or disabling a canvas while iterating over it can
// invalidate the iterators.
const std::vector<Canvas*>& Canvas::Enabled() {
    return EnabledList();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

// The walk starts at the parent and skips disabled canvases, so a canvas under a disabled one
// counts as a root.
bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Each enabled ancestor overwrites the last, so the topmost one wins.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Mixed in log space so a screen twice as wide and half as tall keeps scale 1 at 0.5.
    float lw = std::log2(Screen::width() / referenceResolution.x);
    float lh = std::log2(Screen::height() / referenceResolution.y);
    // With a reference of 800x600 on a 1600x600 screen, lw is 1 and lh is 0: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

// Null means that world units are pixels. That covers overlay mode and also a canvas whose own
// camera is unusable when there is no main camera.
const Camera* Canvas::camera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Camera* cam = worldCamera.get();
    if (!cam || !cam->isActiveAndEnabled()) cam = Camera::main();
    return cam;
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    const Camera* cam = const_cast<Canvas*>(this)->rootCanvas()->camera();
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    const Camera* cam = root->camera();
    if (!cam) return {screen.x, screen.y, root->transform()->position().z};
    return cam->ScreenToWorldPoint({screen.x, screen.y, root->planeDistance});
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    // Nested canvases keep their own layout; only a root is fitted to the screen.
    if (!rt || !isRootCanvas()) return;
    float scale = scaleFactor();
    Vector2 size{Screen::width() / scale, Screen::height() / scale};
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    const Camera* cam = camera();
    Vector3 pos;
    Quaternion rot;
    float unit;  // world units per canvas unit
    if (!cam) {
        pos = {Screen::width() * 0.5f, Screen::height() * 0.5f, 0};
        unit = scale;
    } else {
        Transform* ct = cam->transform();
        pos = ct->position() + ct->forward() * planeDistance;
        rot = ct->rotation();
        // Height of the view at planeDistance. With orthographicSize 5, a screen 1000 high and
        // scale 2, unit is 10 / 1000 * 2 = 0.02, so the canvas's 500 units of height span the full
        // 10.
        float worldHeight = cam->orthographic
                                ? 2 * cam->orthographicSize
                                : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        unit = worldHeight / Screen::height() * scale;
    }
    // Writes only on change so the transform's version means something.
    if (rt->position() != pos) rt->SetPosition(pos);
    if (rt->rotation() != rot) rt->SetRotation(rot);
    const Vector3& ls = rt->localScale();
    if (ls.x != unit || ls.y != unit || ls.z != unit) rt->SetLocalScale({unit, unit, unit});
}

void Canvas::Awake() {
    if (!rectTransform())
        Debug::LogError("A canvas needs a rect transform (make UI objects with CreateUIObject)", this);
}

void Canvas::OnEnable() {
    EnabledList().push_back(this);
    Engine::Get().GetSystem<UISystem>();
    Refresh();
}

void Canvas::OnDisable() {
    std::erase(EnabledList(), this);
}

// ---------------------------------------------------------------------------------------------------------

ScreenQuad ScreenQuadOf(const RectTransform& rt, const Canvas& canvas) {
    Rect r = rt.rect();
    Matrix4x4 m = rt.localToWorldMatrix();
    const Camera* cam = const_cast<Canvas&>(canvas).rootCanvas()->camera();
    auto project = [cam](const Vector3& w) {
        if (!cam) return Vector2(w.x, w.y);
        Vector3 s = cam->WorldToScreenPoint(w);
        return Vector2(s.x, s.y);
    };
    // Corners run around the rect from (xMin, yMin); QuadContains relies on p[1] and p[3] being
    // the neighbours of p[0].
    return {{project(m.MultiplyPoint({r.xMin(), r.yMin(), 0})),
             project(m.MultiplyPoint({r.xMax(), r.yMin(), 0})),
             project(m.MultiplyPoint({r.xMax(), r.yMax(), 0})),
             project(m.MultiplyPoint({r.xMin(), r.yMax(), 0}))}};
}

// Solves d = u * e1 + v * e2 by Cramer's rule. For p[0] (10,10), p[1] (30,10), p[3] (10,20) and
// point (15,15), det is 200, u is 0.25 and v is 0.5. uv is also written for points outside, but
// not for a collapsed quad.
bool QuadContains(const ScreenQuad& q, Vector2 p, Vector2* uv) {
    Vector2 e1 = q.p[1] - q.p[0], e2 = q.p[3] - q.p[0], d = p - q.p[0];
    float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-9f) return false;
    float u = (d.x * e2.y - d.y * e2.x) / det;
    float v = (e1.x * d.y - e1.y * d.x) / det;
    if (uv) *uv = {u, v};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, Vector2& local) {
    Canvas* canvas = rt.gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    Vector3 world = canvas->ScreenToWorld(screen);
    // Onto the rect's plane along the canvas normal: for flat UI the plane is the canvas' own.
    Vector3 p = rt.InverseTransformPoint(world);
    // Dropping the local z is what projects the point onto the plane.
    local = {p.x, p.y};
    return true;
}

bool GroupsAllowInteraction(const Transform* t) {
    for (; t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // block by itself.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

bool GroupsAllowRaycasts(const Transform* t) {
    for (; t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) return true;
        }
    return true;
}

float GroupAlpha(const Transform* t) {
    float a = 1;
    for (; t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Alphas multiply up the hierarchy: 0.5 inside 0.5 gives 0.25. A group that ignores
            // its parents still contributes its own alpha before the walk ends.
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    return a;
}

}  // namespace engine
