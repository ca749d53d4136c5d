// A feedback mark switches itself off after its time, every time it is shown.
#include "kit/KitFixture.h"
#include "kit/ShortEffect.h"

namespace Games::Common {
namespace {

class ShortEffectTest : public KitFixture {};

TEST_F(ShortEffectTest, SwitchesItselfOffAfterItsTimeEachTimeItIsShown) {
    auto* go = engine::GameObject::Create("Tick");
    go->AddComponent<ShortEffect>()->_duration = 0.5f;
    Step();
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        StepSeconds(0.4, true);
        EXPECT_TRUE(go->activeSelf());
        StepSeconds(0.2, true);
        EXPECT_FALSE(go->activeSelf());
        go->SetActive(true);
    }
    // Restarted while showing: its time begins again.
    StepSeconds(0.4, true);
    go->SetActive(false);
    go->SetActive(true);
    StepSeconds(0.4, true);
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(0.2, true);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace Games::Common
