/*
 * Turns pointer samples into events on UI objects once a frame, draws the canvases and finds the
 * object at a screen point. Drawing and hit-testing share Walk, which carries clip, alpha and
 * blocking down the tree, so both follow the same order. Samples from the source and from Submit
 * meet in OnPhase and go to Process, which opens a Pointer on the first down sample and passes
 * later ones to Move and Release. Hits are cached from the DrainQueue phase until the Layout
 * phase.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

EventSystem::PointerSource& Source() {
    static EventSystem::PointerSource s;
    return s;
}

// Takes the upright bounding box of the four corners, so a rotated mask clips to its box and not
// to its slanted edges.
ClipRect ClipOf(const ScreenQuad& q) {
    float x0 = std::min({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
    float x1 = std::max({q.p[0].x, q.p[1].x, q.p[2].x, q.p[3].x});
    float y0 = std::min({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
    float y1 = std::max({q.p[0].y, q.p[1].y, q.p[2].y, q.p[3].y});
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
            static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
}

// Passed by value through Walk, so what one subtree changes never reaches its siblings.
struct WalkState {
    ClipRect clip;
    float alpha;
    bool blocks;
};

// Pre-order over a canvas' objects (sibling order is draw order), skipping nested canvases that sort on
// their own. `visit(graphic, state)` for each enabled graphic.
template <typename Visit>
void Walk(Transform* t, const Canvas& canvas, WalkState st, bool isRoot, Visit& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->destroyPending()) return;
    if (!isRoot)
        if (auto* nested = go->GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting)
            return;
    // Groups and masks are applied in a pass of their own, so they affect the object's own
    // graphics wherever they stand among its components.
    for (auto& c : go->components()) {
        if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. A group that ignores its
            // parents starts again from its own alpha.
            st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
            st.blocks = g->ignoreParentGroups ? g->blocksRaycasts : st.blocks && g->blocksRaycasts;
        } else if (auto* m = ComponentCast<RectMask2D>(c.get()); m && m->enabled()) {
            if (auto* rt = RectTransform::Of(t))
                st.clip = st.clip.Intersect(ClipOf(ScreenQuadOf(*rt, canvas)));
        }
    }
    for (auto& c : go->components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled() && g->alive()) visit(g, st);
    for (Transform* child : t->children()) Walk(child, canvas, st, false, visit);
}

// Begins with the groups above the canvas, which matter when it is nested. A group on the canvas
// object itself is left to Walk; counting it here would apply its alpha twice.
WalkState StartState(const Canvas& c) {
    Transform* parent = c.transform()->parent();
    return {{0, 0, Screen::width(), Screen::height()},
            parent ? GroupAlpha(parent) : 1.0f,
            parent ? GroupsAllowRaycasts(parent) : true};
}

// Climbs from the object towards the root and returns the nearest one with an enabled handler of
// this kind, so a press on a button's label finds the button.
template <typename I>
GameObject* HandlerObject(GameObject* go) {
    for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        for (auto& c : go->components())
            if (c->alive() && c->isActiveAndEnabled() && ComponentCast<I>(c.get())) return go;
    return nullptr;
}

// Calls the handlers on this one object only; the climb to a parent is HandlerObject's job.
template <typename I, typename F>
void Execute(GameObject* go, F&& call) {
    if (!go || !go->alive() || !go->activeInHierarchy()) return;
    // A handler may add components; call over a copy.
    std::vector<Ref<Component>> handlers;
    for (auto& c : go->components())
        if (c->alive() && c->isActiveAndEnabled() && ComponentCast<I>(c.get()))
            handlers.emplace_back(c.get());
    // Checked again at call time, since an earlier handler may have disabled or destroyed a later
    // one.
    for (auto& h : handlers)
        if (h && h->isActiveAndEnabled()) call(ComponentCast<I>(h.get()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------

float EventSystem::dragThreshold = 10.0f;

void EventSystem::SetPointerSource(PointerSource source) {
    Source() = std::move(source);
}
void EventSystem::SubmitPointer(int id, Vector2 screen, bool down) {
    UISystem::Get().Submit({id, screen, down});
}
void EventSystem::SetEnabled(bool enabled) {
    UISystem::Get().enabled = enabled;
}

bool IsPointerOverUI(Vector2 screen) {
    return RaycastUI(screen) != nullptr;
}

GameObject* RaycastUI(Vector2 screen) {
    if (!Engine::current()) return nullptr;
    return UISystem::Get().Raycast(screen);
}

UISystem::UISystem() {
    _pass = RenderSystem::Get().AddPass(100, [this](DrawList& list) { Draw(list); });
}

UISystem::~UISystem() = default;

UISystem& UISystem::Get() {
    return Engine::Get().GetSystem<UISystem>();
}

void UISystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::DrainQueue) {
        _hits.clear();
        _inFrame = true;
    } else if (phase == FramePhase::PollInput) {
        _samples.clear();
        // The input facility's fingers, plus pointers handed in directly.
        if (Source()) Source()(_samples);
        // A submitted pointer that stays down is repeated each frame, because Process takes a
        // missing id as a release. Submitted releases are dropped once they have been copied into
        // the samples.
        for (auto& [id, s] : _submitted) _samples.push_back(s);
        std::erase_if(_submitted, [](const auto& kv) { return !kv.second.down; });
        if (enabled) Process(_samples);
        // Held-back releases join after this frame's press has been processed, so the next frame
        // sees them.
        for (auto& s : _pendingRelease) _submitted[s.id] = s;
        _pendingRelease.clear();
    } else if (phase == FramePhase::Layout) {
        RebuildLayouts();
        _hits.clear();
        _inFrame = false;
    }
}

void UISystem::Submit(const PointerSample& s) {
    // A press and release between two frames still counts as a tap: the release waits a frame.
    auto it = _submitted.find(s.id);
    // Holds only when the press has been submitted but no frame has opened a pointer for it.
    // Overwriting that entry would lose the press, and with it the tap.
    if (!s.down && it != _submitted.end() && it->second.down && !_pointers.count(s.id)) {
        _pendingRelease.push_back(s);
        return;
    }
    _submitted[s.id] = s;
}

// The list is a member that the next call refills, so a caller must not keep the reference across
// another call.
const std::vector<Canvas*>& UISystem::SortedCanvases() {
    _sorted.clear();
    Scene* persistent = Engine::current() ? Engine::current()->persistentScene() : nullptr;
    for (Canvas* c : Canvas::Enabled())
        if (c->alive() && c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas()))
            _sorted.push_back(c);
    // Compared from left to right: overlay mode outranks any sorting order, then come sorting
    // order and the persistent scene. The instance id settles ties, so equal canvases keep a fixed
    // order.
    auto key = [persistent](Canvas* c) {
        Canvas* root = c->rootCanvas();
        return std::tuple(root->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->sortingOrder,
                          c->gameObject()->scene() == persistent ? 1 : 0, c->GetInstanceID());
    };
    std::sort(_sorted.begin(), _sorted.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
    return _sorted;
}

void UISystem::Draw(DrawList& list) {
    for (Canvas* c : Canvas::Enabled()) c->Refresh();
    for (Canvas* c : SortedCanvases()) {
        auto visit = [&](Graphic* g, const WalkState& st) {
            UIDrawContext ctx{list, *c, st.clip, st.alpha};
            if (st.alpha > 0) g->DrawGraphic(ctx);
        };
        Walk(c->transform(), *c, StartState(*c), true, visit);
    }
}

GameObject* UISystem::Raycast(Vector2 screen) {
    for (Canvas* c : Canvas::Enabled()) c->Refresh();
    const auto& canvases = SortedCanvases();
    // Canvases are tried from the front, but within one the walk runs from back to front, so the
    // last graphic that contains the point is the topmost.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        auto* ray = c->gameObject()->GetComponent<GraphicRaycaster>();
        if (!ray || !ray->enabled()) continue;
        GameObject* top = nullptr;
        auto visit = [&](Graphic* g, const WalkState& st) {
            if (!g->raycastTarget || !st.blocks) return;
            // The lower edges are inside and the upper ones outside, so two clips that share an
            // edge never both accept a point on it.
            if (screen.x < st.clip.x0 || screen.x >= st.clip.x1 || screen.y < st.clip.y0 ||
                screen.y >= st.clip.y1)
                return;
            RectTransform* rt = g->rectTransform();
            if (rt && QuadContains(ScreenQuadOf(*rt, *c), screen)) top = g->gameObject();
        };
        Walk(c->transform(), *c, StartState(*c), true, visit);
        if (top) return top;
    }
    return nullptr;
}

GameObject* UISystem::RaycastPointer(int pointerId, Vector2 screen) {
    if (!_inFrame) return Raycast(screen);
    for (CachedHit& c : _hits) {
        if (c.pointerId != pointerId) continue;
        // A hit destroyed or hidden since is no answer: what lies beneath may take the pointer now.
        bool stillThere = !c.any || (c.hit && c.hit->activeInHierarchy());
        // Destruction pending on an ancestor also rules the hit out, although the object itself
        // may still read as active.
        for (Transform* t = c.hit ? c.hit->transform() : nullptr; t && stillThere; t = t->parent())
            stillThere = !t->gameObject()->destroyPending();
        if (c.screen == screen && stillThere) return c.hit.get();
        c.screen = screen;
        c.hit = Raycast(screen);
        c.any = c.hit.get() != nullptr;
        return c.hit.get();
    }
    GameObject* hit = Raycast(screen);
    _hits.push_back({pointerId, screen, hit, hit != nullptr});
    return hit;
}

// ---------------------------------------------------------------------------------------------------------
// Pointers

void UISystem::Process(const std::vector<PointerSample>& samples) {
    for (const PointerSample& s : samples) {
        auto it = _pointers.find(s.id);
        if (s.down) {
            if (it == _pointers.end()) {
                Pointer& p = _pointers[s.id];
                p.data.pointerId = s.id;
                p.data.position = s.screen;
                Press(p);
            } else {
                Move(it->second, s.screen);
            }
        } else if (it != _pointers.end()) {
            Release(it->second, s.screen);
            _pointers.erase(s.id);
        }
    }
    // Pointers that vanished without a release are released where they were.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        bool present =
            std::any_of(samples.begin(), samples.end(), [&](auto& s) { return s.id == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Using the last known position gives the release a zero delta.
        Release(it->second, it->second.data.position);
        it = _pointers.erase(it);
    }
}

void UISystem::UpdateHover(Pointer& p, GameObject* hit) {
    std::vector<GameObject*> chain;
    for (GameObject* g = hit; g;
         g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        chain.push_back(g);
    PointerEventData& e = p.data;
    e.pointerEnter = hit;
    // Exits are sent before enters. An ancestor shared by the old and new chains gets neither, so
    // moving between two children does not make their parent flicker.
    for (auto& old : p.hovered)
        if (old && std::find(chain.begin(), chain.end(), old.get()) == chain.end())
            Execute<IPointerExitHandler>(old.get(), [&](IPointerExitHandler* h) { h->OnPointerExit(e); });
    for (GameObject* g : chain) {
        bool was = std::any_of(p.hovered.begin(), p.hovered.end(), [&](auto& r) { return r.get() == g; });
        if (!was) Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler* h) { h->OnPointerEnter(e); });
    }
    p.hovered.assign(chain.begin(), chain.end());
}

void UISystem::Press(Pointer& p) {
    PointerEventData& e = p.data;
    e.pressPosition = e.position;
    e.delta = {};
    e.dragging = false;
    e.eligibleForClick = true;
    GameObject* hit = RaycastPointer(e.pointerId, e.position);
    UpdateHover(p, hit);
    GameObject* down = HandlerObject<IPointerDownHandler>(hit);
    // An object that handles clicks but not presses is still remembered, since Release compares
    // against it to decide on a click.
    GameObject* press = down ? down : HandlerObject<IPointerClickHandler>(hit);
    e.pointerPress = press;
    e.pointerDrag = HandlerObject<IDragHandler>(hit);
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
}

void UISystem::Move(Pointer& p, Vector2 pos) {
    PointerEventData& e = p.data;
    e.delta = pos - e.position;
    e.position = pos;
    bool moved = e.delta.x != 0 || e.delta.y != 0;
    if (moved) UpdateHover(p, RaycastPointer(e.pointerId, pos));
    GameObject* drag = e.pointerDrag.get();
    // Measured from the press and not from the last frame, so slow movement adds up: an offset of
    // (6, 8) has length 10 and meets a threshold of 10.
    if (drag && !e.dragging && (pos - e.pressPosition).magnitude() >= EventSystem::dragThreshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
        e.dragging = true;
        // When a different object takes the drag, the pressed one gets its up event now and loses
        // its click. A widget that handles both, as a slider does, keeps its press.
        if (e.pointerPress.get() != drag) {
            Execute<IPointerUpHandler>(e.pointerPress.get(),
                                       [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
        }
    }
    // The frame that begins a drag also delivers its first OnDrag, so the movement that crossed
    // the threshold is not lost.
    if (e.dragging && moved)
        Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler* h) { h->OnDrag(e); });
}

void UISystem::Release(Pointer& p, Vector2 pos) {
    PointerEventData& e = p.data;
    e.delta = pos - e.position;
    e.position = pos;
    GameObject* hit = RaycastPointer(e.pointerId, pos);
    GameObject* press = e.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
    // The handler is looked up again from the release point, so press and release may land on
    // different children of one button and still click.
    if (press && e.eligibleForClick && press == HandlerObject<IPointerClickHandler>(hit))
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
    if (e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(e); });
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
    // No hit means an empty chain, so everything still hovered receives its exit.
    UpdateHover(p, nullptr);
}

void UISystem::RebuildLayouts() {
    LayoutRebuilder::RebuildDirty();
}

}  // namespace engine
