// The hit under a finger is tested once a frame and shared by the pointer events and the input's
// over-the-UI question; a shared answer must never outlive the finger's place, the frame, or the object
// it hit.
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// Asks, in its Update, what lies under finger 0.
class Asker : public Component {
public:
    bool over = false;
    GameObject* hit = nullptr;
    void Update() override {
        over = Input::IsPointerOverUI(0);
        const Touch* t = Input::FindTouch(0);
        hit = t ? UISystem::Get().RaycastPointer(0, t->position) : nullptr;
    }
};
// Runs one change in its Update, once.
class Changer : public Component {
public:
    std::function<void()> change;
    void Update() override {
        if (change) std::exchange(change, nullptr)();
    }
};

class Hover : public Component, public IPointerEnterHandler {
public:
    int entered = 0;
    void OnPointerEnter(PointerEventData&) override { ++entered; }
};

class PointerHitTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Reset();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        RectTransform* rt = CreateUIObject("Canvas");
        rt->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
        rt->gameObject()->AddComponent<GraphicRaycaster>();
        canvas = rt;
        // Made before the asker, so that its change comes first in the frame.
        changer = GameObject::Create("Changer")->AddComponent<Changer>();
        asker = GameObject::Create("Asker")->AddComponent<Asker>();
    }
    // A box of 200x200 pixels centred on `centre` (overlay canvas units are screen pixels).
    GameObject* Box(const std::string& name, Transform* parent, Vector2 centre) {
        RectTransform* rt = CreateUIObject(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({200, 200});
        rt->SetAnchoredPosition(centre);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject();
    }

    RectTransform* canvas = nullptr;
    Changer* changer = nullptr;
    Asker* asker = nullptr;
};

TEST_F(PointerHitTest, TheAnswerFollowsTheLastPlaceOfAFingerMovedTwiceInAFrame) {
    GameObject* button = Box("Button", canvas, {300, 300});
    Input::FeedPointerDown(0, {300, 300});
    Step();
    EXPECT_TRUE(asker->over);
    EXPECT_EQ(asker->hit, button);

    Input::FeedPointerMove(0, {310, 310});
    Input::FeedPointerMove(0, {800, 800});
    Step();
    EXPECT_FALSE(asker->over) << "the finger left the button, in two moves";
    EXPECT_EQ(asker->hit, nullptr);

    Input::FeedPointerMove(0, {900, 900});
    Input::FeedPointerMove(0, {290, 290});
    Step();
    EXPECT_TRUE(asker->over) << "and came back";
    Input::FeedPointerUp(0, {290, 290});
    Step();
}

TEST_F(PointerHitTest, APointerSeenInTwoPlacesInOneFrameIsAnsweredForEach) {
    auto* hover = Box("Button", canvas, {300, 300})->AddComponent<Hover>();
    // The touch facility's finger 0 off the button, and a pointer handed in with the same id on it: the UI
    // sees it pressed off the button and moved onto it within the frame.
    Input::FeedPointerDown(0, {800, 800});
    EventSystem::SubmitPointer(0, {300, 300}, true);
    Step();
    EXPECT_EQ(hover->entered, 1) << "the move onto the button is tested where it ended";
    EXPECT_FALSE(asker->over) << "the finger itself is off the button";
    Input::FeedPointerUp(0, {800, 800});
    EventSystem::SubmitPointer(0, {300, 300}, false);
    Step(2);
}

TEST_F(PointerHitTest, AHitDestroyedOrHiddenEarlierInTheFrameGivesWayToWhatLiesBeneath) {
    GameObject* under = Box("Under", canvas, {300, 300});
    GameObject* cover = Box("Cover", canvas, {300, 300});
    GameObject* inner = Box("Inner", cover->transform(), {100, 100});  // centred on its parent
    Input::FeedPointerDown(0, {300, 300});
    Step();
    ASSERT_EQ(asker->hit, inner);
    // A finger that moves has its hit tested as the frame begins, before the change.
    float x = 300;
    auto nudge = [&] {
        x = x == 300 ? 301 : 300;
        Input::FeedPointerMove(0, {x, 300});
        Step();
    };

    changer->change = [&] { cover->SetActive(false); };
    nudge();
    EXPECT_EQ(asker->hit, under) << "the hidden cover no longer takes the finger";
    changer->change = [&] { cover->SetActive(true); };
    nudge();
    nudge();  // one shown mid-frame takes the finger from the next frame on
    ASSERT_EQ(asker->hit, inner);

    changer->change = [&] { Object::Destroy(cover); };
    nudge();
    EXPECT_EQ(asker->hit, under) << "the cover's parent was destroyed this frame";
    changer->change = [&] { Object::Destroy(under); };
    nudge();
    EXPECT_EQ(asker->hit, nullptr);
    EXPECT_FALSE(asker->over);
    Input::FeedPointerUp(0, {300, 300});
    Step();
}

TEST_F(PointerHitTest, BetweenFramesEveryQuestionIsAnsweredAfresh) {
    Input::FeedPointerDown(0, {300, 300});
    Step();
    EXPECT_FALSE(Input::IsPointerOverUI(0));
    GameObject* popup = Box("Popup", canvas, {300, 300});
    EXPECT_TRUE(Input::IsPointerOverUI(0)) << "a popup opened after the frame";
    popup->SetActive(false);
    EXPECT_FALSE(Input::IsPointerOverUI(0));
    Input::FeedPointerUp(0, {300, 300});
    Step();
}

TEST_F(PointerHitTest, TwoFingersKeepTheirOwnAnswers) {
    Box("Button", canvas, {300, 300});
    Input::FeedPointerDown(0, {300, 300});
    Input::FeedPointerDown(1, {800, 800});
    Step();
    auto* both = GameObject::Create("Both")->AddComponent<Changer>();
    bool first = false, second = true;
    both->change = [&] {
        first = Input::IsPointerOverUI(0);
        second = Input::IsPointerOverUI(1);
    };
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    Input::FeedPointerUp(0, {300, 300});
    Input::FeedPointerUp(1, {800, 800});
    Step();
}

}  // namespace
