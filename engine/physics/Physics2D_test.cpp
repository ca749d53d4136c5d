// Queries: what they see, their masks, their order, and the special rays.
#include <map>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Checks the 2D overlap and ray queries against small scenes of boxes and circles whose edges are
// easy to work out by hand. Tests place colliders through Box, ask Physics2D straight away without
// stepping, and compare names or pointers, so the order of a result list is checked as well as its
// contents. The x and y of a position decide what is hit, while z feeds the sort order. The draw
// order provider is the one piece of global state the tests set, and it has to be cleared before
// the data it reads goes away.
class Physics2DQueryTest : public testing_support::EngineFixture {
protected:
    // The provider is held statically and would outlive the test, so it is dropped first, before
    // the fixture tears down the rest.
    void TearDown() override {
        Physics2D::SetDrawOrderProvider(nullptr);
        EngineFixture::TearDown();
    }
    // With the default size, a box at the origin covers -0.5 to 0.5 on both axes. Position z does
    // not affect whether a query hits, only where the collider lands in the results.
    static BoxCollider2D* Box(const std::string& name, Vector3 pos, Vector2 size = {1, 1}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
        std::vector<std::string> out;
        for (auto* c : list) out.push_back(c->gameObject()->name());
        return out;
    }
};

TEST_F(Physics2DQueryTest, OverlappingCollidersComeInZThenDrawOrderThenCreationOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, DrawOrder2D>> objects;  // z and draw order, in creation order
        std::vector<std::string> expected;
    };
    // The draw order pair is sorting layer, then order in layer, and the higher value comes first
    // in both. So {1, 0} beats {0, 9}: the layer decides before the orders are compared. In the
    // last case z 0 beats z 0.5 even though the other object has layer 3.
    const std::vector<Case> cases = {
        {"creation order breaks full ties", {{0, {}}, {0, {}}, {0, {}}}, {"o0", "o1", "o2"}},
        {"lower z first", {{1, {}}, {-1, {}}, {0, {}}}, {"o1", "o2", "o0"}},
        {"same z: higher order first", {{0, {0, 1}}, {0, {0, 5}}, {0, {0, 3}}}, {"o1", "o2", "o0"}},
        {"same z: sorting layer before order", {{0, {0, 9}}, {0, {1, 0}}}, {"o1", "o0"}},
        {"z before draw order", {{0.5f, {3, 0}}, {0, {0, 0}}}, {"o1", "o0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<const GameObject*, DrawOrder2D> draw;
        std::vector<GameObject*> made;
        for (size_t i = 0; i < c.objects.size(); ++i) {
            std::string name = "o";
            name += std::to_string(i);
            auto* box = Box(name, {0, 0, c.objects[i].first});
            draw[box->gameObject()] = c.objects[i].second;
            made.push_back(box->gameObject());
        }
        // The lambda holds draw by reference, so it may only stay installed while this iteration's
        // map is alive. Objects missing from the map get the default draw order.
        Physics2D::SetDrawOrderProvider(
            [&](const GameObject* g) { return draw.count(g) ? draw.at(g) : DrawOrder2D{}; });
        // The point, circle and turned box all touch every box of the case, so the three query
        // kinds must return the same full list. The single-result query must agree with the head
        // of that list.
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), c.expected);
        EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->gameObject()->name(), c.expected.front());
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.2f, ~0)), c.expected);
        EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {0.2f, 0.2f}, 30, ~0)), c.expected);
        Physics2D::SetDrawOrderProvider(nullptr);
        // All cases stack their boxes at the origin, so leftovers would show up in the next case's
        // results.
        for (auto* g : made) Object::DestroyImmediate(g);
        Step();
    }
}

TEST_F(Physics2DQueryTest, LayerMasksSelectWhatIsSeen) {
    auto* plain = Box("plain", {0, 0, 0});
    auto* ignored = Box("ignored", {0, 0, 1});
    ignored->gameObject()->SetLayer(Layers::kIgnoreRaycast);
    auto* tiles = Box("tiles", {0, 0, 2});
    tiles->gameObject()->SetLayer("Tiles");
    int tilesMask = Layers::GetMask({"Tiles"});

    // Without a mask argument the Ignore Raycast layer is left out; ~0 brings it back. The z
    // values 0, 1 and 2 fix the expected order.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"plain", "tiles"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, ~0)),
              (std::vector<std::string>{"plain", "ignored", "tiles"}));
    // Unmasked, plain would win at z 0. Getting tiles from z 2 shows that the mask is applied
    // before the first result is picked.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, tilesMask), tiles);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, tilesMask), tiles);
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, 0, tilesMask), tiles);
    EXPECT_EQ(Physics2D::Raycast({0, 5}, Vector2::down(), 10, tilesMask).collider, tiles);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Layers::GetMask({"Ignore Raycast"})), ignored);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 0), nullptr);
    (void)plain;
}

TEST_F(Physics2DQueryTest, QueriesSeeThisFramesMovesAndSwitchesAtOnce) {
    auto* box = Box("box", {0, 0, 0});
    auto* trigger = Box("trigger", {5, 0, 0});
    trigger->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), trigger) << "triggers are returned";

    box->transform()->SetPosition({3, 0, 0});  // moved by code, no step in between
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), box);

    // A parent's move moves the child's collider too.
    auto* parent = GameObject::Create("parent");
    // Reparenting keeps the world position, so the box stays at (3, 0) and the parent's move to y
    // 4 carries it to (3, 4).
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 4, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 4}), box);
    // The local offset of 3 doubles, putting the centre at (6, 4), and the box grows to 2 by 2. It
    // now spans x 5 to 7 and y 3 to 5, which takes in (6.9, 4.9).
    parent->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({6.9f, 4.9f}), box) << "scaled with the parent";

    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 4}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 4}), box);
    parent->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 4}), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 4}), box);
    Object::Destroy(parent);  // pending until the end of the frame, but already gone for queries
    EXPECT_EQ(Physics2D::OverlapPoint({6, 4}), nullptr);
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({6, 4}), nullptr);
    ExpectNoErrors();
}

TEST_F(Physics2DQueryTest, CircleAndBoxShapes) {
    // Spans x -2 to 2 and y -0.1 to 0.1; the cases below probe just inside and just outside these
    // edges.
    Box("wide", {0, 0, 0}, {4, 0.2f});
    auto* circleGo = GameObject::Create("round");
    circleGo->transform()->SetPosition({10, 0, 0});
    circleGo->AddComponent<CircleCollider2D>()->SetRadius(1);

    struct Case {
        const char* what;
        Collider2D* hit;
        const char* expected;  // null: nothing
    };
    // The queries run while this array is initialised, so the loop only compares stored results.
    // For the circles, 2.4 - 0.5 = 1.9 reaches the edge at 2, while 2.6 - 0.5 = 2.1 does not. The
    // point offset (0.75, 0.75) is about 1.06 from the centre: inside the round collider's
    // bounding square but outside its radius of 1, so testing bounds alone would fail here.
    const Case cases[] = {
        {"zero-radius circle is a point test inside", Physics2D::OverlapCircle({1.9f, 0}, 0), "wide"},
        {"zero-radius circle is a point test outside", Physics2D::OverlapCircle({1.9f, 0.2f}, 0), nullptr},
        {"circle reaching the box", Physics2D::OverlapCircle({2.4f, 0}, 0.5f), "wide"},
        {"circle short of the box", Physics2D::OverlapCircle({2.6f, 0}, 0.5f), nullptr},
        {"point on the circle", Physics2D::OverlapPoint({10.7f, 0.7f}), "round"},
        {"point beyond the circle's curve", Physics2D::OverlapPoint({10.75f, 0.75f}), nullptr},
        {"unrotated box misses", Physics2D::OverlapBox({0, 1.5f}, {0.2f, 2}, 0), nullptr},
        {"box turned 90 degrees lies flat above", Physics2D::OverlapBox({0, 0.9f}, {0.2f, 2}, 90), nullptr},
        {"upright box reaches down", Physics2D::OverlapBox({0, 1}, {0.2f, 2}, 0), "wide"},
        {"box without area is a point test", Physics2D::OverlapBox({1, 0}, {0, 0}, 0), "wide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.expected) {
            ASSERT_NE(c.hit, nullptr);
            EXPECT_EQ(c.hit->gameObject()->name(), c.expected);
        } else {
            EXPECT_EQ(c.hit, nullptr);
        }
    }
    // An angle of 90 degrees turns a tall probe into a wide one.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {0.1f, 2.5f}, 90).size(), 1u);
    // Unturned, the probe spans only x 2.95 to 3.05 and misses the edge at 2; turned, it starts at
    // x 1.75.
    EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {0.1f, 2.5f}, 0).size(), 0u);
}

TEST_F(Physics2DQueryTest, ZeroRaysArePointTestsAndOriginsInsideHitAtZero) {
    auto* low = Box("low", {0, 0, 1}, {2, 2});
    auto* high = Box("high", {0, 0, -1}, {2, 2});
    auto* below = Box("below", {0, -3, 0}, {2, 1});

    // A ray degenerates in two ways, no direction or no length, and both must act as a point test.
    // The length of 10 in the first pair must not matter.
    for (auto [dir, length] : {std::pair{Vector2::zero(), 10.0f}, std::pair{Vector2::down(), 0.0f}}) {
        auto all = Physics2D::RaycastAll({0.5f, 0.5f}, dir, length);
        ASSERT_EQ(all.size(), 2u) << "only what contains the origin";
        EXPECT_EQ(all[0].collider, high);
        EXPECT_EQ(all[1].collider, low);
        for (auto& h : all) {
            EXPECT_EQ(h.distance, 0);
            EXPECT_EQ(h.point, Vector2(0.5f, 0.5f));
            EXPECT_EQ(h.normal, Vector2::zero());
        }
        EXPECT_EQ(Physics2D::Raycast({0.5f, 0.5f}, dir, length).collider, high);
    }
    EXPECT_FALSE(Physics2D::Raycast({5, 5}, Vector2::zero()));

    // A real ray from inside: the containing colliders at 0, then the next one down.
    auto all = Physics2D::RaycastAll({0, 0}, Vector2::down(), 10);
    // The two boxes around the origin tie at distance 0, so z orders them: high at -1, then low at
    // 1. The top of below is at -3 + 0.5 = -2.5, which gives the distance, and its normal points
    // up against the ray.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, high);
    EXPECT_EQ(all[1].collider, low);
    EXPECT_EQ(all[2].collider, below);
    EXPECT_NEAR(all[2].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(all[2].point.y, -2.5f, 1e-4f);
    EXPECT_NEAR(all[2].normal.y, 1, 1e-4f);
    EXPECT_EQ(all[2].transform(), below->transform());

    // From outside, first hit only, within the length; the default length is "unlimited".
    EXPECT_EQ(Physics2D::Raycast({0, 50}, Vector2::down()).collider, high);
    // The boxes' top is at y 1, 4 away from the origin of this ray, so 3.9 falls just short.
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, Vector2::down(), 3.9f));
    // The direction has length 7, yet distance and limit are in world units: the hit is at 4, not
    // 4/7. Both boxes are entered at the same distance, and the lower z wins again.
    RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -7}, 4.1f);
    EXPECT_EQ(hit.collider, high);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
}

TEST_F(Physics2DQueryTest, BoundsAreFlatAndFollowOffsetAndScale) {
    auto* box = Box("box", {1, 2, 5}, {2, 1});
    box->SetOffset({0.5f, 0});
    box->transform()->SetLocalScale({2, 1, 1});
    Bounds b = box->bounds();
    // The scale applies to offset and size alike: the centre is 1 + 0.5 * 2 = 2 and the half width
    // 2, so x runs from 0 to 4. In y, unscaled, it runs from 1.5 to 2.5.
    EXPECT_NEAR(b.min().x, 0, 1e-5f);
    EXPECT_NEAR(b.max().x, 4, 1e-5f);
    EXPECT_NEAR(b.min().y, 1.5f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 2, 1e-5f);
    EXPECT_EQ(b.center.z, 5);
    // Contains2D ignores depth, so z -7 still counts although the bounds sit at z 5.
    EXPECT_TRUE(b.Contains2D({3.9f, 2.4f, -7}));
    EXPECT_FALSE(b.Contains2D({4.1f, 2, 5}));
    box->SetEnabled(false);
    EXPECT_NEAR(box->bounds().max().x, 4, 1e-5f) << "readable while off";
    EXPECT_FALSE(box->OverlapPoint({3, 2}));
    box->SetEnabled(true);
    EXPECT_TRUE(box->OverlapPoint({3, 2}));
}

TEST_F(Physics2DQueryTest, SceneCollidersGoWithTheirSceneAndPersistentOnesStay) {
    SceneManager::AddToBuildList("QueryA", [] { Box("sceneBox", {0, 0, 0}); });
    SceneManager::AddToBuildList("QueryB", [] { Box("otherBox", {0, 0, 1}); });
    ASSERT_TRUE(LoadScene("QueryA"));
    auto* keeper = Box("keeper", {0, 0, 2});
    // Moves keeper into the persistent set, which has a physics world of its own. The queries
    // below must merge both worlds into one sorted list, where z 2 puts keeper last.
    DontDestroyOnLoad(keeper->gameObject());
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"sceneBox", "keeper"}));
    ASSERT_TRUE(LoadScene("QueryB"));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), (std::vector<std::string>{"otherBox", "keeper"}));
    // A persistent collider must still follow its transform after the scene it was created in is
    // gone.
    keeper->transform()->SetPosition({9, 0, 2});
    EXPECT_EQ(Physics2D::OverlapPoint({9, 0}), keeper);
    ExpectNoErrors();
}

}  // namespace
