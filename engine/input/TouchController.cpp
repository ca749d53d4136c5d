/*
 * Ties fingers to the selectables they land on, until the finger lifts or the selectable is
 * released. After each input poll OnInputPolled finds or creates a controller, and its Process
 * releases what ended fingers held before new fingers pick through Select. The state is the _held
 * list of finger and selectable pairs plus the _selected flag on the selectable. Both are updated
 * before the hooks run, so a hook that calls back in sees the change as done.
 */
#include "engine/input/TouchController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/input/FingerSelectable.h"
#include "engine/input/InputInternal.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// One list for the whole process, so current() has to filter it by the scenes of the current
// engine.
std::vector<TouchController*>& Controllers() {
    static std::vector<TouchController*> list;
    return list;
}
}  // namespace

TouchController* TouchController::current() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    TouchController* fallback = nullptr;
    // A controller in the active scene wins at once, one in the persistent scene is only the
    // fallback, and those in other scenes are passed over.
    for (TouchController* tc : Controllers()) {
        if (!tc->alive()) continue;
        Scene* s = EngineInternal::SceneOf(*e, tc->gameObject());
        if (s == e->activeScene()) return tc;
        if (s == e->persistentScene() && !fallback) fallback = tc;
    }
    return fallback;
}

TouchController* TouchController::Get() {
    if (TouchController* tc = current()) return tc;
    return GameObject::Create("TouchController")->AddComponent<TouchController>();
}

void TouchController::Awake() {
    Controllers().push_back(this);
}
void TouchController::OnDestroy() {
    std::erase(Controllers(), this);
}

void TouchController::OnInputPolled() {
    TouchController* tc = current();
    if (!tc) {
        const auto& touches = InputSystem::Get().touches;
        // Only a new press creates a controller here; without one, moves and lifts have nothing to
        // select or release.
        bool pressed = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.down(); });
        if (!pressed) return;
        tc = Get();
    }
    tc->Process();
}

void TouchController::Process() {
    // A snapshot: hooks may release fingers, switch selectables or this controller.
    std::vector<Touch>& fingers = InputSystem::Get().touchScratch;
    fingers = InputSystem::Get().touches;
    // A hook may destroy this controller, so self is tested before _held is touched again.
    Ref<TouchController> self(this);
    // Lifts come first, so a selectable freed by one finger can be picked by another landing in
    // the same poll.
    for (const Touch& f : fingers) {
        if (!f.up()) continue;
        // The index stays put after an erase, because the next entry has moved into its place.
        for (size_t i = 0; self && i < _held.size();) {
            if (_held[i].fingerId != f.fingerId) {
                ++i;
                continue;
            }
            FingerSelectable* s = _held[i].selectable.get();
            _held.erase(_held.begin() + static_cast<long>(i));
            if (s && s->_selected) {
                s->_selected = false;
                s->RunDeselect(this);
            }
        }
    }
    for (const Touch& f : fingers)
        if (self && f.down()) Select(f);
}

void TouchController::Select(const Touch& finger) {
    // A switched-off controller picks nothing new, yet Process still releases for lifted fingers.
    if (!isActiveAndEnabled() || finger.startedOverUI) return;
    Camera* cam = Camera::main();
    if (!cam) {
        if (!_warnedNoCamera)
            Debug::LogWarning("TouchController: no main camera, so a finger can't pick anything");
        _warnedNoCamera = true;
        return;
    }
    // A perspective camera at z -10 gets depth 10, which reaches the plane z = 0 when it looks
    // straight along z.
    float depth = cam->orthographic ? 0.0f : -cam->transform()->position().z;
    Vector3 world = cam->ScreenToWorldPoint({finger.position.x, finger.position.y, depth});
    std::vector<Collider2D*>& hits = InputSystem::Get().pickScratch;
    Physics2D::OverlapPointAll({world.x, world.y}, layerMask, hits);

    // The pick is visual: drawn on top first, then nearer z, then the later made.
    FingerSelectable* best = nullptr;
    DrawOrder2D bestDraw;
    float bestZ = 0;
    int bestId = 0;
    for (Collider2D* c : hits) {
        GameObject* go = c->gameObject();
        auto* s = go->GetComponent<FingerSelectable>();
        // Colliders without an enabled selectable are skipped, so they don't block one beneath
        // them.
        if (!s || !s->isActiveAndEnabled()) continue;
        DrawOrder2D d = Physics2D::DrawOrderOf(go);
        float z = go->transform()->position().z;
        int id = go->GetInstanceID();
        bool better = !best;
        // The first key that differs decides. With equal layer and order, z 1 beats z 2; with
        // equal z too, id 12 beats id 7.
        if (!better) {
            if (d.sortingLayer != bestDraw.sortingLayer)
                better = d.sortingLayer > bestDraw.sortingLayer;
            else if (d.order != bestDraw.order)
                better = d.order > bestDraw.order;
            else if (z != bestZ)
                better = z < bestZ;
            else
                better = id > bestId;
        }
        if (better) best = s, bestDraw = d, bestZ = z, bestId = id;
    }
    // Held by another finger: it blocks the pick.
    if (!best || best->_selected) return;
    // Recorded before the hooks, so SelectedBy, FingerOf and Release already work inside
    // OnSelected.
    _held.push_back({finger.fingerId, best});
    best->_selected = true;
    best->RunSelect(this);
}

bool TouchController::Release(FingerSelectable* selectable) {
    if (!selectable || !selectable->_selected) return false;
    std::erase_if(_held, [&](const Held& h) { return h.selectable.get() == selectable || !h.selectable; });
    selectable->_selected = false;
    selectable->RunDeselect(this);
    return true;
}

void TouchController::ReleaseAllFingers() {
    std::vector<Held> held;
    // Swapped out first, so hooks can change _held without disturbing the loop below.
    held.swap(_held);
    for (Held& h : held) {
        FingerSelectable* s = h.selectable.get();
        if (s && s->_selected) {
            s->_selected = false;
            s->RunDeselect(this);
        }
    }
}

FingerSelectable* TouchController::SelectedBy(int fingerId) const {
    for (const Held& h : _held)
        if (h.fingerId == fingerId && h.selectable) return h.selectable.get();
    return nullptr;
}

const Touch* TouchController::FingerOf(const FingerSelectable* selectable) const {
    for (const Held& h : _held)
        if (h.selectable.get() == selectable) return Input::FindTouch(h.fingerId);
    return nullptr;
}

Vector2 TouchController::GetScreenDelta(const std::vector<const Touch*>& fingers) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Touch* f : fingers) sum = sum + f->deltaPosition();
    // The mean, so one finger moving by (10, 0) beside a still one gives (5, 0).
    return sum * (1.0f / static_cast<float>(fingers.size()));
}

Vector2 TouchController::GetScreenPosition(const std::vector<const Touch*>& fingers) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Touch* f : fingers) sum = sum + f->position;
    return sum * (1.0f / static_cast<float>(fingers.size()));
}

// The pointers lead into the input's own touches and hold only until the next poll.
void FingerFilter::GetFingers(std::vector<const Touch*>& out) const {
    out.clear();
    TouchController* tc = TouchController::current();
    if (!tc || !tc->isActiveAndEnabled()) return;
    auto passes = [&](const Touch* f) {
        return f && f->held() && !(ignoreStartedOverUI && f->startedOverUI);
    };
    // A required selectable that was set but no longer resolves yields no fingers, rather than
    // falling back to all of them.
    if (requiredSelectable.wasSet()) {
        const FingerSelectable* s = requiredSelectable.get();
        if (!s) return;
        const Touch* f = tc->FingerOf(s);
        if (passes(f)) out.push_back(f);
        return;
    }
    for (const Touch& f : Input::touches())
        if (passes(&f)) out.push_back(&f);
}

}  // namespace engine
