// Touch selection: who is picked, when it is let go, and switching things off while held.
#include <map>

#include "engine/input/FingerSelectable.h"
#include "engine/input/TouchController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::Finger;

namespace {

// Logs its hooks into a shared list as "select:name" / "deselect:name".
class HookLog : public SelectableBehaviour {
public:
    // Points at the fixture's shared list and is not owned. Both hooks use it without a null
    // check, so it has to be set before the first press, as Piece does.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onSelect, onDeselect;
    void OnSelected(TouchController* select) override {
        SelectableBehaviour::OnSelected(select);
        log->push_back("select:" + gameObject()->name());
        // The callback runs after the entry is logged, so whatever it triggers is listed after its
        // cause: a Deselect from inside onSelect still reads select, then deselect.
        if (onSelect) onSelect();
    }
    void OnDeselected(TouchController* select) override {
        SelectableBehaviour::OnDeselected(select);
        log->push_back("deselect:" + gameObject()->name());
        if (onDeselect) onDeselect();
    }
};

// Moves its object by the mean screen movement of the fingers holding it, like a free-mode drag.
class FollowFinger : public Component {
public:
    FingerFilter filter;
    int ExecutionOrder() const override { return kTouchExecutionOrder; }
    // Binds the filter to the selectable on the same object. The lookup happens once, in Awake, so
    // the selectable has to be there before this component is added; Piece sees to that.
    void Awake() override { filter.requiredSelectable = GetComponent<FingerSelectable>(); }
    void Update() override {
        std::vector<const Touch*> fingers;
        filter.GetFingers(fingers);
        Vector2 delta = TouchController::GetScreenDelta(fingers);
        // Compares a squared length, so 1e-10 stands for a movement of 1e-5 pixels; anything
        // shorter leaves the position untouched instead of sending it through a needless round
        // trip.
        if (delta.sqrMagnitude() < 1e-10f) return;
        Camera* cam = Camera::main();
        // The delta is in pixels, so the position goes to screen space, is shifted there and comes
        // back. Passing s.z through unchanged keeps the object at its depth from the camera.
        Vector3 s = cam->WorldToScreenPoint(transform()->position());
        transform()->SetPosition(cam->ScreenToWorldPoint({s.x + delta.x, s.y + delta.y, s.z}));
    }
};

class TouchControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // Ten units in front of the z = 0 plane where most pieces sit, so a smaller z is nearer to
        // the camera. The depth cases rely on this.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        Step();
    }
    void TearDown() override {
        // A provider may capture a test's locals by reference, so none may stay installed into the
        // next test.
        Physics2D::SetDrawOrderProvider(nullptr);
        EngineFixture::TearDown();
    }
    // Builds a pickable object: a box centred on `pos`, a selectable, and a logger wired to `log`.
    // No frame is stepped here, so a test that needs one to pass must step itself. Creation order
    // matters, as it settles full ties in draw order and depth.
    HookLog* Piece(const std::string& name, Vector3 pos, Vector2 size = {1, 1}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        go->AddComponent<FingerSelectable>();
        auto* hooks = go->AddComponent<HookLog>();
        hooks->log = &log;
        return hooks;
    }
    std::vector<std::string> log;
};

TEST_F(TouchControllerTest, PicksTheTopmostSelectableUnderTheFinger) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, DrawOrder2D>> pieces;  // z and draw order, in creation order
        const char* expected;
    };
    // In the last three cases the weaker criteria favour the loser, so each proves one step of the
    // ranking: layer, then order, then z, then creation. In the third, p1 is both nearer (-1
    // against 0) and made later, yet p0 wins with order 2 against 1.
    const Case cases[] = {
        {"the later made wins a full tie", {{0, {}}, {0, {}}}, "p1"},
        {"nearer z wins", {{-1, {}}, {0, {}}}, "p0"},
        {"higher order wins over nearer z", {{0, {0, 2}}, {-1, {0, 1}}}, "p0"},
        {"sorting layer wins over order", {{0, {1, 0}}, {0, {0, 50}}}, "p0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::map<const GameObject*, DrawOrder2D> draw;
        std::vector<GameObject*> made;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            std::string name = "p";
            name += std::to_string(i);
            auto* p = Piece(name, {0, 0, c.pieces[i].first});
            draw[p->gameObject()] = c.pieces[i].second;
            made.push_back(p->gameObject());
        }
        // The lambda holds `draw` by reference, and that map lives for one pass of the loop, so
        // the provider is removed again before the pass ends. Objects missing from the map get the
        // default draw order.
        Physics2D::SetDrawOrderProvider(
            [&](const GameObject* g) { return draw.count(g) ? draw.at(g) : DrawOrder2D{}; });
        finger.Tap(Vector2{0.2f, 0.2f});
        EXPECT_EQ(log, (std::vector<std::string>{std::string("select:") + c.expected,
                                                 std::string("deselect:") + c.expected}));
        Physics2D::SetDrawOrderProvider(nullptr);
        // All cases stack their pieces on the same spot, so leftovers from one would compete in
        // the next.
        for (auto* g : made) Object::DestroyImmediate(g);
        Step();
    }

    // Colliders without a selectable, switched-off selectables and other layers don't count.
    log.clear();
    // Four objects share the origin, from the back: below at z 1, cover at 0, off at -1 and hidden
    // at -2. The pick has to pass over the three in front, each disqualified for a different
    // reason.
    auto* below = Piece("below", {0, 0, 1});
    auto* cover = GameObject::Create("cover");
    cover->AddComponent<BoxCollider2D>();
    auto* off = Piece("off", {0, 0, -1});
    off->GetComponent<FingerSelectable>()->SetEnabled(false);
    auto* hidden = Piece("hidden", {0, 0, -2});
    hidden->gameObject()->SetLayer("Hidden");
    TouchController::Get()->layerMask = ~Layers::GetMask({"Hidden"});
    finger.Press(Vector2{0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"select:below"});
    EXPECT_TRUE(below->selectable()->IsSelected());
    finger.Release();
}

TEST_F(TouchControllerTest, SelectOnPressDeselectOnLiftWithEventsAfterHooks) {
    // The unit box spans 0.5 to 1.5 on both axes, so the press at the origin misses it and the
    // later one at (1.2, 0.8) hits.
    auto* piece = Piece("piece", {1, 1, 0});
    auto* sel = piece->selectable();
    sel->onSelected.AddListener([&] { log.push_back("event:selected"); });
    sel->onDeselected.AddListener([&] { log.push_back("event:deselected"); });
    finger.Press(Vector2{0, 0});
    EXPECT_TRUE(log.empty()) << "nothing under the finger";
    finger.MoveTo(Vector2{1, 1}, 5);
    EXPECT_TRUE(log.empty()) << "sliding onto a piece is not a press";
    finger.Release();
    finger.Press(Vector2{1.2f, 0.8f});
    EXPECT_EQ(log, (std::vector<std::string>{"select:piece", "event:selected"}));
    EXPECT_TRUE(sel->IsSelected());
    finger.MoveTo(Vector2{-2, -2}, 5);
    EXPECT_TRUE(sel->IsSelected()) << "held off the collider";
    finger.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"select:piece", "event:selected", "deselect:piece",
                                             "event:deselected"}));
    EXPECT_FALSE(sel->IsSelected());
}

TEST_F(TouchControllerTest, DeselectFromCodeRunsTheReleaseExactlyOnce) {
    auto* piece = Piece("spray", {0, 0, 0});
    auto* sel = piece->selectable();
    EXPECT_FALSE(sel->Deselect()) << "not selected";
    finger.Press(Vector2{0, 0});
    EXPECT_TRUE(sel->Deselect());
    EXPECT_FALSE(sel->IsSelected());
    EXPECT_FALSE(sel->Deselect());
    // The finger stays down for three frames after the hold has ended from code. Neither those
    // frames nor the lift may log a second deselect.
    finger.Hold(3);
    finger.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"select:spray", "deselect:spray"}));
    EXPECT_EQ(TouchController::Get()->SelectedBy(0), nullptr);

    // The finger stays down but reselects nothing until a new press.
    log.clear();
    finger.Press(Vector2{0, 0});
    sel->Deselect();
    finger.MoveTo(Vector2{0.1f, 0}, 3);
    EXPECT_FALSE(sel->IsSelected());
    finger.Release();
    finger.Tap(Vector2{0, 0});
    // Two pairs: the first from the press ended by Deselect, the second from the tap. The move in
    // between adds nothing, although the finger was still over the piece.
    EXPECT_EQ(log,
              (std::vector<std::string>{"select:spray", "deselect:spray", "select:spray", "deselect:spray"}));
}

TEST_F(TouchControllerTest, SwitchingThingsOffWhileHeldKeepsTheHoldUntilTheLift) {
    struct Case {
        const char* what;
        std::function<void(HookLog*)> off;
        std::vector<std::string> expected;
    };
    // The hold belongs to the finger, not to the enabled state of the parts, so IsSelected stays
    // true until the lift in all three cases. Only the logged hooks differ: a disabled behaviour
    // gets no deselect call, though the selection itself is still cleared.
    const Case cases[] = {
        {"selectable off",
         [](HookLog* p) { p->selectable()->SetEnabled(false); },
         {"select:clipper", "deselect:clipper"}},
        {"collider off",
         [](HookLog* p) { p->GetComponent<Collider2D>()->SetEnabled(false); },
         {"select:clipper", "deselect:clipper"}},
        {"behaviour off: its release never arrives",
         [](HookLog* p) { p->SetEnabled(false); },
         {"select:clipper"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        HookLog* piece = Piece("clipper", {0, 0, 0});
        FingerSelectable* sel = piece->selectable();
        finger.Press(Vector2{0, 0});
        c.off(piece);
        finger.Hold(3);
        EXPECT_TRUE(sel->IsSelected()) << "still held";
        finger.Release();
        EXPECT_FALSE(sel->IsSelected()) << "the lift clears the selection";
        EXPECT_EQ(log, c.expected);
        Object::DestroyImmediate(piece->gameObject());
        Step();
    }

    // A switched-off selectable can't be picked up anew.
    log.clear();
    HookLog* piece = Piece("nail", {0, 0, 0});
    piece->selectable()->SetEnabled(false);
    finger.Tap(Vector2{0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchControllerTest, HooksMaySwitchEverythingOffAndReleaseFromInside) {
    HookLog* item = Piece("item", {0, 0, 0});
    HookLog* other = Piece("other", {3, 0, 0});
    Finger second{this, 1};
    int deselectRuns = 0;
    // Re-enters the controller while it is still handling the first finger's lift. The item must
    // already be out of the held list when its hook runs; otherwise ReleaseAllFingers would call
    // this same hook again. Code that walks the held list must also cope with entries vanishing
    // during a hook.
    item->onDeselect = [&] {
        ++deselectRuns;
        item->GetComponent<Collider2D>()->SetEnabled(false);
        item->selectable()->SetEnabled(false);
        item->transform()->SetParent(other->transform());
        EXPECT_FALSE(item->selectable()->Deselect()) << "already let go";
        TouchController::Get()->ReleaseAllFingers();  // lets go of the other piece too
    };
    finger.Press(Vector2{0, 0});
    second.Press(Vector2{3, 0});
    EXPECT_TRUE(other->selectable()->IsSelected());
    finger.Release();
    EXPECT_EQ(deselectRuns, 1);
    EXPECT_FALSE(other->selectable()->IsSelected());
    // The other piece's deselect comes from the nested ReleaseAllFingers, which runs after the
    // item's own entry was logged; hence this order.
    EXPECT_EQ(log,
              (std::vector<std::string>{"select:item", "select:other", "deselect:item", "deselect:other"}));
    second.Release();
    EXPECT_EQ(log.size(), 4u) << "the second finger's lift has nothing left to release";

    // Deselect from inside the select hook: the release runs once, right there.
    log.clear();
    HookLog* tap = Piece("tap", {-3, 0, 0});
    // The piece must already count as held when its select hook runs, or Deselect would return
    // false here. The lift that ends the tap then finds nothing to let go.
    tap->onSelect = [&] { EXPECT_TRUE(tap->selectable()->Deselect()); };
    finger.Tap(Vector2{-3, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"select:tap", "deselect:tap"}));
    ExpectNoErrors();
}

TEST_F(TouchControllerTest, ReleasingAllAndSwitchingTheControllerOff) {
    HookLog* piece = Piece("piece", {0, 0, 0});
    finger.Press(Vector2{0, 0});
    TouchController* touch = TouchController::Get();
    // Released before switching off, with no frame stepped in between, so the two log entries show
    // that the hooks run inside the call and not at the next poll.
    touch->ReleaseAllFingers();
    touch->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"select:piece", "deselect:piece"})) << "hooks ran at once";
    finger.Release();
    finger.Tap(Vector2{0, 0});
    EXPECT_EQ(log.size(), 2u) << "off: nothing is picked";
    // This press lands while the controller is off. Switching it on with the finger already down
    // must not turn the old press into a selection.
    finger.Press(Vector2{0, 0});
    touch->SetEnabled(true);
    finger.Hold(2);
    EXPECT_FALSE(piece->selectable()->IsSelected()) << "only a new press selects";
    finger.Release();
    finger.Tap(Vector2{0, 0});
    // Two entries from the first hold and two from this last tap; the presses made while off added
    // none.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TouchControllerTest, FingersOverUIAndExtraFingersWithMultiTouchOffSelectNothing) {
    HookLog* piece = Piece("piece", {0, 0, 0});
    // The test receives screen pixels, not world units. The press at the world origin falls inside
    // this band and so counts as begun over the UI.
    Input::SetUIHitTest([](int, Vector2 p) { return p.y > 900 && p.y < 1020; });  // a bar across the middle
    finger.Press(Vector2{0, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Input::GetMouseButton(0)) << "polling still sees it";
    finger.Release();
    Input::SetUIHitTest(nullptr);

    Input::SetMultiTouchEnabled(false);
    Finger second{this, 1};
    Piece("far", {2, 0, 0});
    // The finger with id 1 goes down first and is the one that selects, so with multi-touch off it
    // is the order of pressing that decides, not the id.
    second.Press(Vector2{2, 0});
    finger.Press(Vector2{0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"select:far"});
    EXPECT_FALSE(piece->selectable()->IsSelected());
    finger.Release();
    second.Release();
}

TEST_F(TouchControllerTest, TheFingerFilterDrivesOnlyWhatItsFingerHolds) {
    HookLog* a = Piece("a", {-1, 0, 0});
    HookLog* b = Piece("b", {1.5f, 0, 0});
    auto* followA = a->gameObject()->AddComponent<FollowFinger>();
    b->gameObject()->AddComponent<FollowFinger>();
    finger.Drag({-1, 0, 0}, {-1, 3, 0}, 12);
    EXPECT_NEAR(a->transform()->position().y, 3, 1e-3f);
    EXPECT_EQ(b->transform()->position(), Vector3(1.5f, 0, 0));

    // Along a path: through each point, in the frames given.
    long long start = engine().frameCount();
    finger.Press(Vector2{-1, 3});
    finger.DragAlong({{-1, 1, 0}, {-3, 1, 0}, {-3, 3, 0}}, 12);
    // One frame for the press and twelve for the whole path, however many points it has.
    EXPECT_EQ(engine().frameCount() - start, 13);
    EXPECT_NEAR(a->transform()->position().x, -3, 1e-3f);
    EXPECT_NEAR(a->transform()->position().y, 3, 1e-3f);
    // Carries the piece back to (-1, 3), still held, because the next part presses there.
    finger.MoveTo(Vector2{-1, 3}, 2);
    finger.Release();

    // Two fingers on two pieces: each moves with its own finger only.
    Finger second{this, 1};
    finger.Press(Vector2{-1, 3});
    second.Press(Vector2{1.5f, 0});
    // The fingers move in turn, and along different axes, so a piece that also followed the other
    // finger, or the mean of both, would end up visibly off its target.
    finger.MoveTo(Vector2{-1, 4}, 4);
    second.MoveTo(Vector2{2.5f, 0}, 4);
    EXPECT_NEAR(a->transform()->position().y, 4, 1e-3f);
    EXPECT_NEAR(a->transform()->position().x, -1, 1e-3f);
    EXPECT_NEAR(b->transform()->position().x, 2.5f, 1e-3f);

    // Switched off, or deselected from code: no drag.
    std::vector<const Touch*> fingers;
    followA->filter.GetFingers(fingers);
    // Two fingers are down, but the bound filter passes just the one holding this piece.
    EXPECT_EQ(fingers.size(), 1u);
    TouchController::Get()->SetEnabled(false);
    // Reuses the vector that still has one entry from the call above, so GetFingers has to empty
    // it before filling it.
    followA->filter.GetFingers(fingers);
    EXPECT_TRUE(fingers.empty());
    TouchController::Get()->SetEnabled(true);
    // The hold ends while the finger stays down, so the following move to the origin must leave
    // the piece at y = 4.
    a->selectable()->Deselect();
    finger.MoveTo(Vector2{0, 0}, 3);
    EXPECT_NEAR(a->transform()->position().y, 4, 1e-3f);
    finger.Release();
    second.Release();
}

TEST_F(TouchControllerTest, AHeldPieceBlocksASecondFingersPick) {
    Piece("under", {0, 0, 1});
    Piece("top", {0, 0, 0});
    Finger second{this, 1};
    finger.Press(Vector2{0, 0});
    // Both boxes lie under this point. The held one on top still takes the hit, so the pick ends
    // there with nothing selected instead of falling through to the piece behind.
    second.Press(Vector2{0.1f, 0});
    EXPECT_EQ(log, std::vector<std::string>{"select:top"}) << "not the piece below it";
    EXPECT_EQ(TouchController::Get()->SelectedBy(1), nullptr);
    finger.Release();
    second.Release();
}

TEST_F(TouchControllerTest, PicksAnObjectWhereItsTweenOrCodeHasJustMovedIt) {
    HookLog* bird = Piece("bird", {-2, 0, 0});
    // Moved in the same frame, before the press is handled.
    bird->transform()->SetPosition({2, 2, 0});
    // The box was created around (-2, 0), and no frame has passed since the move. The pick has to
    // use the current transform; a collider position left from creation would miss.
    finger.Press(Vector2{2, 2});
    EXPECT_TRUE(bird->selectable()->IsSelected());
    finger.Release();
}

}  // namespace
