// Finding the vessel a pour goes into.
#include "kit/IPourable.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace Games::Common {
namespace {

using namespace engine;

// Adds up the durations it is given, so a test can tell which of two vessels received a pour.
class Jug : public Component, public IPourable {
public:
    void OnPour(float duration) override { poured += duration; }
    float poured = 0;
};

class FindPourableTest : public testing_support::EngineFixture {};

// The chain is Rim, Inner, Outer, with a jug on the last two. A search from Rim must stop at Inner
// while its jug is enabled, and a null object must give null rather than fail.
TEST_F(FindPourableTest, TheVesselOnTheObjectOrItsNearestParentTakesThePour) {
    GameObject* outer = GameObject::Create("Outer");
    Jug* outerJug = outer->AddComponent<Jug>();
    GameObject* inner = GameObject::Create("Inner", outer->transform());
    Jug* innerJug = inner->AddComponent<Jug>();
    GameObject* rim = GameObject::Create("Rim", inner->transform());
    GameObject* loose = GameObject::Create("Loose");

    struct Case {
        const char* what;
        GameObject* hit;
        IPourable* expected;
    } cases[] = {{"its own", inner, innerJug},
                 {"a child's hit goes to the nearest parent", rim, innerJug},
                 {"nothing to pour into", loose, nullptr},
                 {"no object", nullptr, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(FindPourable(c.hit), c.expected) << c.what;

    // With the nearer jug disabled, the search has to go on past Inner, and the 2.5 poured next
    // must land in the outer jug.
    innerJug->SetEnabled(false);
    EXPECT_EQ(FindPourable(rim), outerJug) << "a switched-off vessel takes nothing";
    FindPourable(rim)->OnPour(2.5f);
    EXPECT_FLOAT_EQ(outerJug->poured, 2.5f);
}

}  // namespace
}  // namespace Games::Common
