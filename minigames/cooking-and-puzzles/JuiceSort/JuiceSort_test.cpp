// The juice sort played with the finger: the three sub-levels poured and evened out to the win, and the
// pouring rules at their edges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/RenderSystem.h"
#include "minigames/cooking-and-puzzles/JuiceSort/JuiceSortController.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::JuiceSort;
using engine::Vector3;

class JuiceSortTest : public testing_support::LevelFixture {
protected:
    // Opens the level, touches it and waits for the first bottle and its cups to slide in.
    void Open() {
        ASSERT_TRUE(LoadLevel(64));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
        SlideIn();
    }
    void SlideIn() { StepSeconds(2.1, true); }

    JuiceSortController* controller() const { return engine::FindObjectOfType<JuiceSortController>(); }
    Level* SubLevel(int number) const {
        return controller()->_levels.at(static_cast<size_t>(number - 1)).get();
    }
    Level* first() const { return SubLevel(1); }
    Bottle* bottle() const { return first()->_bottle.get(); }
    Cup* cup(int i) const { return first()->_cups.at(static_cast<size_t>(i)).get(); }

    // Where a player touches a cup: the middle of its glass.
    static Vector3 CupPoint(const Cup* c) {
        auto* collider = c->GetComponent<engine::BoxCollider2D>();
        return c->transform()->TransformPoint({collider->offset().x, collider->offset().y, 0});
    }

    // Presses the cup, keeps the finger down until `enough` holds (or `maxFrames` ran), lifts it and lets
    // the vessel swing back.
    template <typename F>
    void PourInto(Cup* c, F enough, int maxFrames = 900) {
        finger.Press(CupPoint(c));
        StepUntil(enough, maxFrames);
        finger.Release();
        StepSeconds(0.6, true);
    }

    // A player's way through a sub-level: share the bottle out by eye, then let the fullest cup top up the
    // lowest until the cups agree.
    void Play(Level* level) {
        Bottle* b = level->_bottle.get();
        std::vector<Cup*> cups;
        float room = 0;
        for (auto& c : level->_cups) cups.push_back(c.get()), room += c->_factor;
        float amount = (b->FillAmount() + 0.5f) * b->_factor * b->_multiple;
        for (Cup* c : cups) amount += (c->FillAmount() + 0.5f) * c->_factor;
        const float even = amount / room - 0.5f;

        for (size_t i = 0; i + 1 < cups.size(); ++i)
            PourInto(cups[i], [&] { return cups[i]->FillAmount() >= even - 0.01f || b->IsEmpty(); });
        for (int k = 0; k < 5 && !b->IsEmpty(); ++k) PourInto(cups.back(), [&] { return b->IsEmpty(); });
        ASSERT_TRUE(b->IsEmpty()) << "the bottle did not run dry in sub-level " << level->_level;

        for (int k = 0; k < 12 && !level->IsCompleted(); ++k) {
            Cup* low = *std::min_element(cups.begin(), cups.end(),
                                         [](Cup* x, Cup* y) { return x->FillAmount() < y->FillAmount(); });
            float mean = 0;
            for (Cup* c : cups) mean += c->FillAmount();
            mean /= static_cast<float>(cups.size());
            PourInto(low, [&] { return low->FillAmount() >= mean - 0.01f; });
        }
        ASSERT_TRUE(level->IsCompleted()) << "sub-level " << level->_level << " was not solved";
    }

    static bool AllDrunk(const Level* level) {
        return std::all_of(level->_cups.begin(), level->_cups.end(), [](auto& c) { return c->IsDrinked(); });
    }
};

TEST_F(JuiceSortTest, PlayedToItsWin) {
    Open();
    ASSERT_FALSE(SubLevel(2)->gameObject()->activeSelf());
    for (int n = 1; n <= 3; ++n) {
        Level* level = SubLevel(n);
        ASSERT_TRUE(level->gameObject()->activeInHierarchy()) << n;
        if (n > 1) SlideIn();
        Play(level);
        ASSERT_TRUE(StepUntil([&] { return AllDrunk(level); }));
        for (auto& c : level->_cups) EXPECT_TRUE(c->_straw->gameObject()->activeSelf());
        if (n < 3) {
            // The cups slide away and a second later the next sub-level takes over.
            EXPECT_FALSE(game()->IsFinished());
            StepSeconds(0.9, true);
            EXPECT_TRUE(level->gameObject()->activeSelf()) << "replaced before its cups had gone";
            EXPECT_LT(level->_cups[0]->transform()->localPosition().y, level->_cups[0]->_showPos.y - 1);
            ASSERT_TRUE(StepUntil([&] { return SubLevel(n + 1)->gameObject()->activeSelf(); }, 20));
            EXPECT_FALSE(level->gameObject()->activeSelf());
        }
    }
    ExpectWin(5);
    // The last cups stay on the table.
    for (auto& c : SubLevel(3)->_cups) EXPECT_NEAR(c->transform()->localPosition().y, c->_showPos.y, 1e-3);
    ExpectNoErrors();
}

TEST_F(JuiceSortTest, TheSceneCanBeSolvedInEverySubLevel) {
    ASSERT_TRUE(LoadLevel(64));
    for (int n = 1; n <= 3; ++n) {
        Level* level = SubLevel(n);
        EXPECT_EQ(level->_level, n);
        std::vector<Bottle*> vessels{level->_bottle.get()};
        float room = 0;
        for (auto& c : level->_cups)
            vessels.push_back(c.get()), room += (c->_maxValue - c->FillAmount()) * c->_factor;
        for (Bottle* v : vessels) {
            // The tilt counts in the engine's 0 to 360 degrees.
            EXPECT_GT(v->_pourAngle, 0);
            EXPECT_LT(v->_pourAngle, 360);
            for (auto& key : v->_fillAmountCurve.keys()) EXPECT_TRUE(key.time >= 0 && key.time <= 360);
            EXPECT_LE(v->_fillAmountCurve.Evaluate(v->_pourAngle), v->_hideWhenEmpty ? -0.45f : kEmptyLevel)
                << v->gameObject()->name() << " of sub-level " << n << " never runs dry";
        }
        Bottle* b = level->_bottle.get();
        EXPECT_GE(room, (b->FillAmount() + 0.5f) * b->_factor * b->_multiple)
            << "the cups cannot take the bottle";
    }
}

TEST_F(JuiceSortTest, AmountsChangeUnitsBetweenVesselSizes) {
    Open();
    struct Case {
        float bottleFactor, cupFactor, multiple, ratio;  // cup rise per bottle fall
    } cases[] = {{2, 1, 1, 2}, {2, 4, 1, 0.5f}, {2, 1, 1.5f, 3}};
    for (auto& c : cases) {
        bottle()->_fillAmount = 0.3f;
        bottle()->_factor = c.bottleFactor;
        bottle()->_multiple = c.multiple;
        cup(0)->_factor = c.cupFactor;
        cup(0)->_fillAmount = -0.5f;
        cup(0)->_maxValue = 10;
        int frames = 0;
        PourInto(cup(0), [&] { return ++frames > 70; });
        float fell = 0.3f - bottle()->FillAmount(), rose = cup(0)->FillAmount() + 0.5f;
        ASSERT_GT(fell, 0.05f) << "no juice flowed";
        EXPECT_NEAR(rose, fell * c.ratio, 1e-4) << c.bottleFactor << " into " << c.cupFactor;
    }
}

TEST_F(JuiceSortTest, ATapPoursFromTheBottleUntilItIsEmptyThenFromTheFullestCup) {
    Open();
    // However little the bottle holds, it is the one that pours.
    bottle()->_fillAmount = -0.48f;
    cup(1)->_fillAmount = 0.2f;
    finger.Press(CupPoint(cup(0)));
    EXPECT_EQ(first()->CurrentBottle(), bottle());
    finger.Release();
    StepSeconds(0.6, true);

    bottle()->SetIsEmpty(true);
    first()->_tolerance = -1;  // no release solves it in between
    struct Case {
        float level0, level1;
        int tapped;
        const Bottle* source;
    } cases[] = {
        {0.1f, 0.1f, 0, cup(1)},   // equal: the later one pours
        {0.1f, 0.1f, 1, nullptr},  // ... and a tap on it does nothing
        {0.2f, 0.1f, 0, nullptr},  // the fullest tapped
        {0.2f, 0.1f, 1, cup(0)},
    };
    for (auto& c : cases) {
        cup(0)->_fillAmount = c.level0;
        cup(1)->_fillAmount = c.level1;
        finger.Press(CupPoint(cup(c.tapped)));
        EXPECT_EQ(first()->CurrentBottle(), c.source) << c.level0 << "/" << c.level1 << " tap " << c.tapped;
        finger.Release();
        StepSeconds(0.6, true);
    }
}

TEST_F(JuiceSortTest, AFullCupEndsThePourWhileTheFingerIsDown) {
    Open();
    cup(0)->_maxValue = -0.2f;
    float lastStep = 0;
    finger.Press(CupPoint(cup(0)));
    float before = cup(0)->FillAmount();
    ASSERT_TRUE(StepUntil([&] {
        float now = cup(0)->FillAmount();
        if (!cup(0)->IsFull())
            lastStep = 0, before = now;
        else if (lastStep == 0)
            lastStep = now - before;
        return cup(0)->IsFull();
    }));
    float bottleLevel = bottle()->FillAmount();
    Step(40);
    ASSERT_TRUE(finger.isDown());
    EXPECT_EQ(bottle()->FillAmount(), bottleLevel) << "juice kept flowing into a full cup";
    EXPECT_GE(cup(0)->FillAmount(), -0.2f);
    EXPECT_LE(cup(0)->FillAmount(), -0.2f + lastStep + 1e-5f) << "more than the last frame's amount";
    EXPECT_NEAR(bottle()->transform()->localPosition().y, bottle()->_showPos.y, 1e-3) << "it swung back";
    EXPECT_FALSE(bottle()->_line->gameObject()->activeSelf());
    finger.Release();
}

TEST_F(JuiceSortTest, AHidingBottleLeftNearlyEmptyLeavesTheTable) {
    Open();
    struct Case {
        float level;
        bool leaves;
    } cases[] = {{-0.44f, false}, {-0.45f, true}, {-0.47f, true}};
    for (auto& c : cases) {
        bottle()->_fillAmount = c.level;
        finger.Press(CupPoint(cup(0)));
        Step(10);  // let go during the swing: no juice flows
        finger.Release();
        StepSeconds(1.1, true);
        EXPECT_EQ(bottle()->FillAmount(), c.level);
        EXPECT_EQ(bottle()->IsEmpty(), c.leaves) << c.level;
        Vector3 rest = c.leaves ? bottle()->_hidePos : bottle()->_showPos;
        EXPECT_NEAR(bottle()->transform()->localPosition().y, rest.y, 1e-3) << c.level;
        if (c.leaves) break;
    }
}

TEST_F(JuiceSortTest, PausingDuringAPourSwingsTheVesselBack) {
    Open();
    finger.Press(CupPoint(cup(0)));
    ASSERT_TRUE(StepUntil([&] { return cup(0)->FillAmount() > -0.4f; }));
    gameManager->UpdateState(GameState::Pausing);
    Step(2);
    float held = bottle()->FillAmount();
    gameManager->UpdateState(GameState::Playing);
    Step(60);
    EXPECT_EQ(bottle()->FillAmount(), held) << "the pour went on after the pause";
    EXPECT_NEAR(bottle()->transform()->localPosition().y, bottle()->_showPos.y, 1e-3);
    finger.Release();
}

TEST_F(JuiceSortTest, TheCupsAreJudgedOnlyOnAReleaseWithTheBottleEmpty) {
    Open();
    // Equal cups, but the bottle still holds juice: a release changes nothing.
    cup(0)->_fillAmount = cup(1)->_fillAmount = 0.3f;
    finger.Tap(Vector3{0, 0, 0});
    Step(5);
    EXPECT_FALSE(first()->IsCompleted());

    // The last drop goes into the first cup: nothing happens until the finger lifts.
    bottle()->_fillAmount = -0.48f;
    finger.Press(CupPoint(cup(0)));
    ASSERT_TRUE(StepUntil([&] { return bottle()->IsEmpty(); }));
    Step(30);
    EXPECT_FALSE(first()->IsCompleted());
    finger.Release();
    EXPECT_TRUE(first()->IsCompleted());
    // The cups settle on the mean.
    float mean = (cup(0)->FillAmount() + cup(1)->FillAmount()) / 2;
    StepSeconds(0.6, true);
    EXPECT_NEAR(cup(0)->FillAmount(), mean, 1e-4);
    EXPECT_NEAR(cup(1)->FillAmount(), mean, 1e-4);
}

TEST_F(JuiceSortTest, ACupPouredDryBlocksTheSolutionUntilItGetsJuiceAgain) {
    Open();
    bottle()->SetIsEmpty(true);
    first()->_tolerance = 0.1f;
    cup(0)->_fillAmount = -0.45f;
    cup(1)->_fillAmount = -0.47f;
    // The fuller cup pours itself dry into the other.
    PourInto(cup(1), [&] { return cup(0)->IsEmpty(); });
    ASSERT_TRUE(cup(0)->IsEmpty());
    EXPECT_FALSE(first()->IsCompleted()) << "levels within the tolerance, but one cup is dry";
    // Juice back into it clears the mark.
    PourInto(cup(0), [&] { return cup(0)->FillAmount() > kEmptyLevel + 0.003f; });
    EXPECT_FALSE(cup(0)->IsEmpty());
    EXPECT_TRUE(first()->IsCompleted());
}

TEST_F(JuiceSortTest, TheLiquidDrawsItsColourAndFillWhilePouring) {
    Open();
    finger.Press(CupPoint(cup(1)));
    ASSERT_TRUE(StepUntil([&] { return cup(1)->FillAmount() > -0.1f; }));
    engine::Material* juice = cup(1)->_mask->material();
    EXPECT_EQ(juice->GetFloat("_FillAmount"), cup(1)->FillAmount());
    EXPECT_EQ(juice->color(), cup(1)->_color);
    EXPECT_EQ(bottle()->_mask->material()->GetFloat("_FillAmount"), bottle()->FillAmount());
    EXPECT_TRUE(bottle()->_line->gameObject()->activeSelf());
    Step();
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(dataDir + "/juice_sort.png"));
    finger.Release();
}

}  // namespace
