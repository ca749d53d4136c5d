// Pointer polling: presses, holds, lifts, positions, the multi-touch switch and the over-UI test.
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Samples the poll during Update, as game code does.
class PointerProbe : public Component {
public:
    std::vector<std::string> frames;
    // Each entry holds the flags that are true in that frame, then the finger count. A press gives
    // "down held 1", since a finger in its Began phase counts as held too.
    void Update() override {
        std::string f;
        if (Input::GetMouseButtonDown(0)) f += "down ";
        if (Input::GetMouseButton(0)) f += "held ";
        if (Input::GetMouseButtonUp(0)) f += "up ";
        f += std::to_string(Input::touchCount());
        frames.push_back(f);
    }
};

class InputTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        probe = GameObject::Create("probe")->AddComponent<PointerProbe>();
        // The samples of this first frame are dropped, so the record starts with the test's own
        // first Step.
        Step();
        probe->frames.clear();
    }
    PointerProbe* probe = nullptr;
};

TEST_F(InputTest, APressIsDownThenHeldThenUpEvenWithinOneFrame) {
    Input::FeedPointerDown(0, {100, 200});
    Step();
    Input::FeedPointerMove(0, {110, 200});
    Step();
    Step();
    Input::FeedPointerUp(0, {120, 200});
    // The lifted finger stays listed for this frame, hence "up 1"; the next Step erases it.
    Step();
    Step();
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"down held 1", "held 1", "held 1", "up 1", "0"}));
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 200, 0)) << "the last position stays readable";

    // Down and up fed in the same frame: the lift waits a frame, so the press is seen.
    probe->frames.clear();
    Input::FeedPointerDown(0, {5, 5});
    Input::FeedPointerUp(0, {5, 5});
    // The first frame applies the press and defers the lift, the second applies the lift, and the
    // third finds the list empty.
    Step(3);
    EXPECT_EQ(probe->frames, (std::vector<std::string>{"down held 1", "up 1", "0"}));
}

TEST_F(InputTest, TouchesCarryIdsPhasesAndDeltas) {
    Input::FeedPointerDown(3, {10, 10});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::FeedPointerDown(7, {500, 900});
    // Finger 3 goes from y 10 to y 40 in one poll, which gives the delta (0, 30) below.
    Input::FeedPointerMove(3, {10, 40});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(Input::FindTouch(3)->deltaPosition(), Vector2(0, 30));
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Began);
    Input::FeedPointerMove(3, {10, 40.000001f});  // below the movement threshold
    Step();
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Stationary);
    // A cancelled finger is listed for one frame like a lifted one, and is gone after the next
    // Step.
    Input::FeedPointerCancel(7);
    Step();
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::FindTouch(7), nullptr);
    EXPECT_THROW(Input::GetTouch(5), std::out_of_range);

    // Window pixels have their origin at the top left.
    EXPECT_EQ(Input::FromWindowPixels(10, 0), Vector2(10, static_cast<float>(Screen::height())));
    // This holds for a screen 1920 pixels high: 1920 - 1920 = 0.
    EXPECT_EQ(Input::FromWindowPixels(10, 1920), Vector2(10, 0));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Input::FeedPointerDown(0, {10, 10});
    Step();
    // Finger 0 is still held, so this press puts id 1 on the ignored list instead of among the
    // touches.
    Input::FeedPointerDown(1, {50, 50});
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    Input::FeedPointerUp(0, {10, 10});
    Step();
    Step();
    Input::FeedPointerMove(1, {60, 60});  // still the ignored finger, though now alone
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::FeedPointerUp(1, {60, 60});
    // The lift just before takes id 1 off the ignored list, so this press is accepted in the same
    // poll.
    Input::FeedPointerDown(1, {70, 70});
    Step();
    EXPECT_EQ(Input::touchCount(), 1) << "a new press counts again";
    Input::SetMultiTouchEnabled(true);
}

TEST_F(InputTest, OverUIIsAskedPerFingerAndPollingStillReportsUIPresses) {
    EXPECT_FALSE(Input::IsPointerOverUI(0)) << "no touches: false";
    Input::FeedPointerDown(0, {100, 100});
    Input::FeedPointerDown(1, {900, 100});
    Step();
    EXPECT_FALSE(Input::IsPointerOverUI(0)) << "no UI answers yet";
    // A button in the bottom-left corner.
    Input::SetUIHitTest([](int, Vector2 p) { return p.x < 200 && p.y < 200; });
    // The hit test is asked at the moment of the call with the finger's current position, so it
    // works for fingers that landed before it was installed.
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    EXPECT_FALSE(Input::IsPointerOverUI(1));
    EXPECT_TRUE(Input::IsPointerOverUI()) << "the primary pointer is the first finger";
    EXPECT_FALSE(Input::IsPointerOverUI(9));
    Input::FeedPointerUp(0, {100, 100});
    Input::FeedPointerUp(1, {900, 100});
    // The first Step ends both fingers and the second erases them, so the next press is alone in
    // the list.
    Step(2);
    // startedOverUI is worked out only at landing, so it takes a press made with the hit test in
    // place to see it set.
    Input::FeedPointerDown(0, {150, 150});
    Step();
    EXPECT_TRUE(Input::GetTouch(0).startedOverUI);
    EXPECT_EQ(probe->frames.back(), "down held 1");
}

}  // namespace
