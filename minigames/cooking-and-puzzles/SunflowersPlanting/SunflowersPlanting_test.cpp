// The sunflower garden played with the finger: the first flower watered, the second set sown, fed and
// watered, the rain's set watered, and the gems swept into the sun until it is full; the bags only act
// on the flowers they can treat, and only when held high.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/Gem.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SunflowersPlantingController.h"
#include "minigames/cooking-and-puzzles/SunflowersPlanting/SunflowersPlantingScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::SunflowersPlanting;
using engine::Vector3;

constexpr int kLevel = 55;
const Vector3 kLift{0, kToolLift, 0};

class SunflowersPlantingTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(1.2, true);  // the first flower shoots up
    }
    static SunflowersPlantingController* controller() {
        return engine::FindObjectOfType<SunflowersPlantingController>();
    }
    static engine::GameObject* Object(const std::string& name) {
        engine::GameObject* go = engine::FindGameObject(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return go;
    }
    static Vector3 At(const std::string& name) { return Object(name)->transform()->position(); }
    static Sunflower* Flower(const std::string& name) { return Object(name)->GetComponent<Sunflower>(); }

    // Sprays the middle of each flower's stalk in turn for `seconds`, then puts the hose back.
    void Water(const std::vector<std::string>& flowers, double seconds) {
        finger.Press(At("Hose"));
        for (const std::string& f : flowers) {
            finger.MoveTo(At(f) + Vector3{0, 3.0f - kToolLift - kSprayReach, 0}, 10);
            finger.Hold(static_cast<int>(seconds * 60));
        }
        finger.Release();
        StepSeconds(0.6, true);
    }
    // Holds a bag high over each flower in turn (its mouth tilts a little to the left of the finger).
    void Pour(const char* bag, const std::vector<std::string>& flowers, float height = -2.0f,
              bool release = true) {
        finger.Press(At(bag));
        for (const std::string& f : flowers) {
            finger.MoveTo(Vector3{At(f).x + 0.3f, height, 0}, 10);
            finger.Hold(4);
        }
        if (!release) return;
        finger.Release();
        StepSeconds(0.6, true);
    }
    // The gems lying on the grass, ready to take.
    static std::vector<Vector3> Gems() {
        std::vector<Vector3> at;
        for (Gem* g : engine::FindObjectsOfType<Gem>())
            if (g->GetComponent<engine::Collider2D>()->enabled()) at.push_back(g->transform()->position());
        return at;
    }
    // Sweeps the finger over every gem on the grass, then lets them fly into the sun.
    void Sweep() {
        std::vector<Vector3> gems = Gems();
        if (gems.empty()) return;
        finger.Press(gems.front());
        finger.DragAlong(gems, static_cast<int>(gems.size()) * 6);
        finger.Release();
        StepSeconds(1.1, true);
    }
};

TEST_F(SunflowersPlantingTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("sunflowers_start"));
    Water({"Sunflower"}, 1.0);
    EXPECT_TRUE(Flower("Sunflower")->IsShaking());
    StepSeconds(1.2, true);  // its gems land
    Sweep();
    EXPECT_EQ(controller()->GemsCollected(), 3);
    StepSeconds(2.5, true);  // the seed bag slides in and the second set shows

    const std::vector<std::string> second = {"SunflowerA", "SunflowerB", "SunflowerC"};
    Pour("SeedBag", second);
    StepSeconds(1.5, true);  // the fertilizer bag slides in, the seedlings grow
    for (const auto& f : second) EXPECT_TRUE(Flower(f)->IsGrowed) << f;
    Pour("FertilizerBag", second);
    StepSeconds(2.0, true);
    for (const auto& f : second) EXPECT_TRUE(Flower(f)->IsFertilized) << f;
    EXPECT_TRUE(Screenshot("sunflowers_second_set"));
    Water(second, 1.0);
    StepSeconds(1.2, true);
    Sweep();
    EXPECT_EQ(controller()->GemsCollected(), 12);
    EXPECT_FALSE(game()->IsFinished());

    StepSeconds(3.0, true);  // the rain brings the third set
    EXPECT_TRUE(Screenshot("sunflowers_rain"));
    Water({"SunflowerD", "SunflowerE"}, 1.0);
    StepSeconds(1.2, true);
    Sweep();
    ExpectWin();
    EXPECT_GE(controller()->GemsCollected(), 15);
    EXPECT_FLOAT_EQ(controller()->_sunFillImage->fillAmount, 0);
    EXPECT_TRUE(Screenshot("sunflowers_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(SunflowersPlantingTest, EachGemCountsOnceAndTheSunFillsByThem) {
    Open();
    Water({"Sunflower"}, 1.0);
    StepSeconds(1.2, true);
    std::vector<Vector3> gems = Gems();
    ASSERT_EQ(gems.size(), 3u);
    EXPECT_TRUE(Screenshot("sunflowers_gems"));
    // A tap beside the gems takes none.
    finger.Tap(gems.front() + Vector3{0, 1.5f, 0});
    StepSeconds(1.1, true);
    EXPECT_EQ(controller()->GemsCollected(), 0);
    // Back and forth over all three with the finger held down.
    std::vector<Vector3> path = gems;
    path.insert(path.end(), gems.rbegin(), gems.rend());
    finger.Press(gems.front());
    finger.DragAlong(path, 40);
    finger.Release();
    StepSeconds(1.1, true);
    EXPECT_EQ(controller()->GemsCollected(), 3);
    EXPECT_NEAR(controller()->_sunFillImage->fillAmount, 1.0f - 3.0f / 15.0f, 1e-5f);
}

TEST_F(SunflowersPlantingTest, TheBagsTreatOnlyWhatTheyCanAndOnlyWhenHeldHigh) {
    Open();
    Water({"Sunflower"}, 1.0);
    StepSeconds(4.0, true);  // the seed bag is in its tray, the second set shows
    struct Case {
        const char* what;
        float height;
        bool sows;
    };
    const Case cases[] = {{"held low", -4.6f, false}, {"held high", -2.0f, true}};
    for (const Case& c : cases) {
        Pour("SeedBag", {"SunflowerA"}, c.height);
        EXPECT_EQ(Flower("SunflowerA")->IsGrowed, c.sows) << c.what;
    }
    // The fertilizer bag does not come while a flower of the set is unsown...
    StepSeconds(1.5, true);
    EXPECT_NEAR(At("FertilizerBag").y, -11.5f, 1e-3f);
    // ...and the seed bag over a sown flower only sprinkles: seeds fall, nothing else changes.
    Pour("SeedBag", {"SunflowerA"}, -2.0f, false);
    int framesWithSeeds = 0;
    for (int frame = 0; frame < 60; ++frame) {
        finger.Hold(1);
        if (engine::FindGameObject("Seed")) ++framesWithSeeds;
    }
    finger.Release();
    EXPECT_GT(framesWithSeeds, 0) << "no seeds sprinkled";
    EXPECT_FALSE(Flower("SunflowerB")->IsGrowed);
    StepSeconds(1.5, true);
    EXPECT_NEAR(At("FertilizerBag").y, -11.5f, 1e-3f);
    // The last flower sown, the next release brings it.
    Pour("SeedBag", {"SunflowerB", "SunflowerC"});
    StepSeconds(1.5, true);
    EXPECT_NEAR(At("FertilizerBag").y, -8.4f, 1e-3f);
    EXPECT_FALSE(Flower("SunflowerA")->IsFertilized) << "fed by the seed bag";
    ExpectNoErrors();
}

TEST_F(SunflowersPlantingTest, TooManyGemsRequiredIsLoggedAndLowered) {
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        BuildSunflowersPlantingScene();
        engine::FindObjectOfType<SunflowersPlantingController>()->_gemRequired = 40;
    }));
    Step();
    EXPECT_TRUE(log().Contains(
        "Level55 (SunflowersPlanting): _gemRequired is 40, but the sunflowers drop 18 gems in all; using 18"));
    EXPECT_EQ(controller()->_gemRequired, 18);
}

}  // namespace
