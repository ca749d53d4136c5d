// A transform subclass added to a live object replaces the plain transform; the engine must not keep the
// freed one in its start queue or update order (the sanitizer build catches a use after free here).
#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

namespace {

class WideTransform : public engine::Transform {};

class Counter : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

using ReplaceTransformTest = testing_support::EngineFixture;

TEST_F(ReplaceTransformTest, ReplacingOnALiveObjectKeepsPoseChildrenAndTheFrameLoopSound) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* go = engine::GameObject::Create("Box", parent);
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* child = engine::GameObject::Create("Child", go);
    auto* counter = go->AddComponent<Counter>();
    engine::Ref<engine::Transform> oldRef = go->transform();

    auto* wide = go->AddComponent<WideTransform>();
    Step(2);

    EXPECT_EQ(go->transform(), wide);
    EXPECT_FALSE(oldRef) << "handles to the replaced transform read null";
    EXPECT_EQ(wide->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(wide->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(0), wide);
    EXPECT_EQ(child->transform()->parent(), wide);
    EXPECT_EQ(counter->updates, 2);
}

}  // namespace
