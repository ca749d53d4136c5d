/*
 * Static front end of the 2D physics: queries, gravity and manual stepping go straight to the
 * Physics2DSystem, while two process-wide hooks let other code supply draw order and sprites. A
 * single-result query runs the full query into a scratch list kept by the system and returns its
 * first entry, so it depends on the system having sorted that list. The other forms fill a fresh
 * vector or the caller's own.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

namespace {
// The static lives inside the function, so it is constructed on the first call and can be set from
// another file's static initialisation. Until a provider is installed the std::function is empty
// and tests false.
Physics2D::DrawOrderProvider& DrawOrderHook() {
    static Physics2D::DrawOrderProvider hook;
    return hook;
}
Physics2D::SpriteProvider& SpriteHook() {
    static Physics2D::SpriteProvider hook;
    return hook;
}
}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Physics2DSystem& sys = Physics2DSystem::Get();
    // Borrowed from the system to reuse its capacity. The next single-result overlap query
    // overwrites it, so only the front pointer leaves this method.
    std::vector<Collider2D*>& scratch = sys._firstScratch;
    sys.QueryPoint(point, layerMask, scratch);
    return scratch.empty() ? nullptr : scratch.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DSystem::Get().QueryPoint(point, layerMask, out);
    return out;
}
void Physics2D::OverlapPointAll(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    Physics2DSystem::Get().QueryPoint(point, layerMask, out);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    Physics2DSystem& sys = Physics2DSystem::Get();
    std::vector<Collider2D*>& scratch = sys._firstScratch;
    sys.QueryCircle(center, radius, layerMask, scratch);
    return scratch.empty() ? nullptr : scratch.front();
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DSystem::Get().QueryCircle(center, radius, layerMask, out);
    return out;
}
void Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out) {
    Physics2DSystem::Get().QueryCircle(center, radius, layerMask, out);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    Physics2DSystem& sys = Physics2DSystem::Get();
    std::vector<Collider2D*>& scratch = sys._firstScratch;
    sys.QueryBox(center, size, angle, layerMask, scratch);
    return scratch.empty() ? nullptr : scratch.front();
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> out;
    Physics2DSystem::Get().QueryBox(center, size, angle, layerMask, out);
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Physics2DSystem& sys = Physics2DSystem::Get();
    std::vector<RaycastHit2D>& scratch = sys._firstRayScratch;
    sys.QueryRay(origin, direction, distance, layerMask, scratch);
    // The hit is returned by value, so it stays valid when the scratch list is refilled. With no
    // hit its collider is null and it converts to false.
    return scratch.empty() ? RaycastHit2D{} : scratch.front();
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> out;
    Physics2DSystem::Get().QueryRay(origin, direction, distance, layerMask, out);
    return out;
}

Vector2 Physics2D::gravity() {
    return Physics2DSystem::Get().gravity;
}
void Physics2D::SetGravity(Vector2 g) {
    Physics2DSystem::Get().SetGravity(g);
}
void Physics2D::Simulate(float step) {
    Physics2DSystem::Get().Step(step);
}
void Physics2D::SyncTransforms() {
    Physics2DSystem::Get().Sync();
}

void Physics2D::SetDrawOrderProvider(DrawOrderProvider provider) {
    DrawOrderHook() = std::move(provider);
}
DrawOrder2D Physics2D::DrawOrderOf(const GameObject* object) {
    auto& hook = DrawOrderHook();
    // Calling an empty std::function would throw, hence the test; without a hook all objects tie
    // at {0, 0} and the sort falls through to its next keys.
    return hook ? hook(object) : DrawOrder2D{};
}
void Physics2D::SetSpriteProvider(SpriteProvider provider) {
    SpriteHook() = std::move(provider);
}
const Sprite* Physics2D::SpriteOf(const GameObject* object) {
    auto& hook = SpriteHook();
    return hook ? hook(object) : nullptr;
}

}  // namespace engine
