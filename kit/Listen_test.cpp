/*
 * Wires two real pieces and one null entry through a single ListenSelected table, and counts
 * handler calls to show that the off pass undoes the on pass.
 */
#include "kit/Listen.h"

#include "kit/KitFixture.h"
#include "kit/Tool.h"

namespace kit_test {
namespace {

using namespace engine;
using Games::Common::ListenSelected;
using Games::Common::Tool;

class Counter : public MonoBehaviour {
public:
    int a = 0, b = 0;
    // Counts the call whatever the bool, so a handler left on would still show when the second
    // round raises false.
    void OnA(bool) { ++a; }
    void OnB(bool) { ++b; }
};

class ListenTest : public Games::Common::KitFixture {};

TEST_F(ListenTest, OnAddsEachPiecesHandlerOffTakesThemAllOffAndUnsetPiecesAreSkipped) {
    auto* counter = GameObject::Create("Controller")->AddComponent<Counter>();
    auto* first = GameObject::Create("First")->AddComponent<Tool>();
    auto* second = GameObject::Create("Second")->AddComponent<Tool>();
    auto wire = [&](bool on) {
        // The null entry sits between the real ones, so `second` is wired only if the loop carries
        // on past it.
        ListenSelected(on, counter,
                       {{first, &Counter::OnA}, {nullptr, &Counter::OnA}, {second, &Counter::OnB}});
    };
    wire(true);
    first->onSelected(true);
    second->onSelected(true);
    EXPECT_EQ(counter->a, 1);
    EXPECT_EQ(counter->b, 1);
    wire(false);
    first->onSelected(false);
    second->onSelected(false);
    EXPECT_EQ(counter->a, 1) << "off takes the handler off";
    EXPECT_EQ(counter->b, 1);
    EXPECT_TRUE(first->onSelected.empty());
}

}  // namespace
}  // namespace kit_test
