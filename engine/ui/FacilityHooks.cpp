/*
 * Runs once at set-up to create the input and UI systems and install callbacks between facilities.
 * Pointers flow from touches into the event system, and hit-test answers flow back to input.
 * Physics queries get draw order and sprites from the renderer's components.
 */
#include "engine/ui/FacilityHooks.h"

#include "engine/input/InputInternal.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

void InstallFacilityHooks() {
    Engine& e = Engine::Get();
    // Input polls before the UI reads it, in the same frame.
    e.GetSystem<InputSystem>();
    e.GetSystem<UISystem>();

    EventSystem::SetPointerSource([](std::vector<PointerSample>& out) {
        // A lifted finger is passed on with down = false, which is how the event system learns of
        // the release.
        for (const Touch& t : Input::touches()) out.push_back({t.fingerId, t.position, !t.up()});
    });
    Input::SetUIHitTest(
        [](int fingerId, Vector2 screen) { return UISystem::Get().RaycastPointer(fingerId, screen) != nullptr; });

    Physics2D::SetDrawOrderProvider([](const GameObject* g) {
        DrawOrderKey key;
        // Objects without a draw order key get the default order.
        if (!DrawOrderKeyOf(g, key) || key.count == 0) return DrawOrder2D{};
        return DrawOrder2D{key.levels[0].layer, key.levels[0].order};
    });
    Physics2D::SetSpriteProvider([](const GameObject* g) -> const Sprite* {
        auto* r = g->GetComponent<SpriteRenderer>();
        return r ? r->sprite.get() : nullptr;
    });
}

}  // namespace engine
