// Canvases, hit-testing and the widgets' rules, driven by pointers the way the window or the touch
// facility feeds them.
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

// A 1080x1920 screen and a camera canvas at the reference resolution: one canvas unit is one pixel, and
// the canvas' centre is the screen's.
class UITest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Reset();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        // With z at -10, a canvas plane 100 units ahead lands at world z 90, which the first test
        // expects.
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // Pixels that nothing covers then read 0, 0, 0, which the fill test compares against.
        camera->backgroundColor = Color::black();
        canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceCamera, 0);
    }

    // The raycaster is needed for hits, since the hit test skips a canvas without one. Refresh is
    // called here because tests measure rects before any frame has drawn, and drawing is otherwise
    // what refreshes a canvas.
    Canvas* MakeCanvas(const std::string& name, RenderMode mode, int order) {
        RectTransform* rt = CreateUIObject(name);
        auto* c = rt->gameObject()->AddComponent<Canvas>();
        c->renderMode = mode;
        c->sortingOrder = order;
        rt->gameObject()->AddComponent<GraphicRaycaster>();
        c->Refresh();
        return c;
    }

    // A rect of `size` whose centre is `centre` pixels from the parent's centre.
    RectTransform* Box(const std::string& name, Transform* parent, Vector2 centre, Vector2 size,
                       Color color = Color::white()) {
        RectTransform* rt = CreateUIObject(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        rt->gameObject()->AddComponent<Image>()->color = color;
        return rt;
    }

    // The listener keeps a reference to the caller's counter, so the counter must outlive every
    // click on the button.
    Button* MakeButton(Transform* parent, Vector2 centre, int& clicks) {
        RectTransform* rt = Box("Button", parent, centre, {200, 100});
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }

    // Screen point of a canvas offset from the centre.
    static Vector2 S(float x, float y) { return {540 + x, 960 + y}; }
    // Runs one frame with the pointer held. Calling it again with the same id reads as a move, not
    // as a second press.
    void Down(Vector2 p, int id = 0) {
        EventSystem::SubmitPointer(id, p, true);
        Step();
    }
    void Up(Vector2 p, int id = 0) {
        EventSystem::SubmitPointer(id, p, false);
        Step();
    }
    // Presses at the start, then moves in equal parts, one a frame. The last move already reaches
    // the end, so the release adds no movement of its own.
    void DragPath(Vector2 from, Vector2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Down(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Up(to);
    }
    // Reads the last drawn frame, so a change to the scene shows only after another Step.
    Color32 Pixel(Vector2 p) {
        return RenderSystem::Get().DrawnFrame().At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UITest, ACameraCanvasPutsRectsOnAWorldPlaneThatProjectsToTheirScreenPoints) {
    RectTransform* a = Box("A", canvas->transform(), {0, 0}, {100, 100});
    RectTransform* b = Box("B", canvas->transform(), {270, 480}, {100, 100});
    EXPECT_NEAR(canvas->rectTransform()->rect().height, 1920, 1e-3);
    Vector3 wa = a->position();
    EXPECT_NEAR(wa.x, 0, 1e-4);
    EXPECT_NEAR(wa.y, 0, 1e-4);
    EXPECT_NEAR(wa.z, 90, 1e-3) << "the plane is planeDistance in front of the camera";
    Vector3 sb = camera->WorldToScreenPoint(b->position());
    // The screen centre is (540, 960), so the offset (270, 480) projects to (810, 1440).
    EXPECT_NEAR(sb.x, 810, 1e-2);
    EXPECT_NEAR(sb.y, 1440, 1e-2);
    // A world move of a rect (a tween to a UI target) lands where the target is on screen.
    a->SetPosition(b->position());
    // Setting a world position is converted back into the anchored offset that B was given.
    EXPECT_NEAR(a->anchoredPosition().x, 270, 1e-2);
    EXPECT_NEAR(a->anchoredPosition().y, 480, 1e-2);

    Canvas* overlay = MakeCanvas("Overlay", RenderMode::ScreenSpaceOverlay, 0);
    RectTransform* c = Box("C", overlay->transform(), {270, 480}, {100, 100});
    EXPECT_NEAR(c->position().x, 810, 1e-3) << "overlay world space is screen pixels";
    EXPECT_NEAR(c->position().y, 1440, 1e-3);
}

TEST_F(UITest, RectsFollowTheirAnchorsWhenTheParentChangesSize) {
    RectTransform* panel = CreateUIObject("Panel", canvas->transform());
    panel->SetSizeDelta({400, 600});
    RectTransform* stretched = CreateUIObject("Fill", panel);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-20, -40});
    RectTransform* topLeft = CreateUIObject("Corner", stretched);
    topLeft->SetAnchors({0, 1}, {0, 1});
    topLeft->SetSizeDelta({50, 50});
    topLeft->SetAnchoredPosition({25, -25});
    // Stretched anchors take the parent's size plus the size delta: 400 - 20 = 380 wide and 600 -
    // 40 = 560 high.
    EXPECT_NEAR(stretched->rect().width, 380, 1e-4);
    EXPECT_NEAR(stretched->rect().height, 560, 1e-4);
    Vector3 before[4];
    topLeft->GetWorldCorners(before);

    // Growing by 200 each way about a centred pivot moves every edge by 100. The fill's height
    // becomes 800 - 40 = 760.
    panel->SetSizeDelta({600, 800});
    EXPECT_NEAR(stretched->rect().height, 760, 1e-4);
    EXPECT_EQ(topLeft->anchoredPosition(), Vector2(25, -25)) << "anchored positions stay as set";
    Vector3 after[4];
    topLeft->GetWorldCorners(after);
    // The corner box moved with the fill's top-left corner: 100 left and 100 up.
    EXPECT_NEAR(after[1].x - before[1].x, -100 * canvas->rectTransform()->localScale().x, 1e-4);
    // World corners are in world units, so the 100 canvas units are multiplied by the canvas
    // scale.
    EXPECT_NEAR(after[1].y - before[1].y, 100 * canvas->rectTransform()->localScale().y, 1e-4);
}

TEST_F(UITest, RectTransformsAreToldFromPlainTransformsAsACastWould) {
    GameObject* plain = GameObject::Create("Plain", canvas->transform());
    EXPECT_FALSE(plain->transform()->isRectTransform());
    EXPECT_EQ(RectTransform::Of(plain->transform()), nullptr);
    EXPECT_EQ(RectTransform::Of(static_cast<Transform*>(nullptr)), nullptr);
    // A graphic can sit on a plain transform; its rect is then null, which is why the hit test
    // checks for one.
    EXPECT_EQ(plain->AddComponent<Image>()->rectTransform(), nullptr);
    // A rect under a plain transform has no parent rect to stretch over.
    RectTransform* fill = CreateUIObject("Fill", plain->transform());
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({30, 40});
    // With no parent rect the anchors add nothing, and the size is the size delta alone.
    EXPECT_EQ(fill->rect().width, 30);
    EXPECT_EQ(fill->rect().height, 40);
    // A plain transform replaced by a rect one is a rect from then on, for its children too.
    GameObject* late = GameObject::Create("Late", canvas->transform());
    auto* rt = late->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 100});
    // The transform is fetched again from the object, because adding the rect component replaced
    // the earlier one.
    EXPECT_TRUE(late->transform()->isRectTransform());
    EXPECT_EQ(RectTransform::Of(late->transform()), rt);
    EXPECT_EQ(late->AddComponent<Image>()->rectTransform(), rt);
    RectTransform* child = CreateUIObject("Child", rt);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({});
    // A zero size delta under full stretch gives exactly the parent's 200 by 100, which shows that
    // the child found the new rect.
    EXPECT_EQ(child->rect().width, 200);
    EXPECT_EQ(child->rect().height, 100);
}

// Each case presses at one point, moves while held and releases at another, on a fresh button 200
// wide and 100 high. Points 400 above the centre therefore miss it.
TEST_F(UITest, ButtonsClickOnReleaseOverTheSameButtonWhenInteractable) {
    struct Case {
        const char* what;
        Vector2 press, release;
        bool interactable = true;
        bool groupInteractable = true;
        int clicks;
    } cases[] = {
        {"tap", S(0, 0), S(10, 5), true, true, 1},
        {"release elsewhere", S(0, 0), S(0, 400), true, true, 0},
        {"press elsewhere", S(0, 400), S(0, 0), true, true, 0},
        {"not interactable", S(0, 0), S(0, 0), false, true, 0},
        {"under a locked canvas group", S(0, 0), S(0, 0), true, false, 0},
    };
    for (auto& c : cases) {
        int clicks = 0;
        RectTransform* panel = CreateUIObject("Panel", canvas->transform());
        auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
        // The lock sits on the panel and not on the button, so the case depends on the search
        // through the groups above.
        group->interactable = c.groupInteractable;
        Button* b = MakeButton(panel, {0, 0}, clicks);
        b->interactable = c.interactable;
        Down(c.press);
        Down(c.release);
        Up(c.release);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The step after this lets the destruction finish, so the next case does not press a
        // leftover button. It also ends the button's use of this round's counter.
        Object::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(UITest, TheTopmostTargetTakesThePointer) {
    int clicks = 0;
    MakeButton(canvas->transform(), {0, 0}, clicks);
    // Half transparent on purpose: a graphic's own colour plays no part in the hit test, so the
    // cover still takes the pointer.
    RectTransform* cover = Box("Popup", canvas->transform(), {0, 0}, {1080, 1920}, Color(0, 0, 0, 0.5f));
    EXPECT_TRUE(IsPointerOverUI(S(0, 0)));
    Down(S(0, 0)), Up(S(0, 0));
    EXPECT_EQ(clicks, 0) << "a later sibling covers the button";

    // The group is on the cover alone, so the button beneath stays a target.
    cover->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Down(S(0, 0)), Up(S(0, 0));
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the press through";

    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_FALSE(IsPointerOverUI(S(0, 0)));
    Down(S(0, 0)), Up(S(0, 0));
    EXPECT_EQ(clicks, 1) << "a disabled raycaster receives nothing";
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    // With the cover hidden, the checks that follow depend on the button alone.
    cover->gameObject()->SetActive(false);
    canvas->SetEnabled(false);
    EXPECT_FALSE(IsPointerOverUI(S(0, 0)));
    canvas->SetEnabled(true);
    EXPECT_TRUE(IsPointerOverUI(S(0, 0)));
    // The button reaches only 50 above the centre, so 300 is empty space once the cover is gone.
    EXPECT_FALSE(IsPointerOverUI(S(0, 300)));
    // The image is the button's only graphic; without it as a target, the button cannot be found
    // by a pointer.
    canvas->GetComponentInChildren<Button>()->GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(IsPointerOverUI(S(0, 0)));
}

TEST_F(UITest, OverlaysStackAboveCameraCanvasesAndSortOrderStacksWithinAMode) {
    Canvas* popups = MakeCanvas("Popups", RenderMode::ScreenSpaceCamera, 10);
    // The order of -5 is lower than both camera canvases, so the curtain can be in front only
    // because overlay mode is compared first.
    Canvas* curtain = MakeCanvas("Curtain", RenderMode::ScreenSpaceOverlay, -5);
    Box("Panel", canvas->transform(), {0, 0}, {300, 300}, Color::red());
    RectTransform* popup = Box("Popup", popups->transform(), {0, 0}, {200, 200}, Color::green());
    RectTransform* veil = Box("Veil", curtain->transform(), {0, 0}, {100, 100}, Color::blue());
    Step();
    // The squares reach 50, 100 and 150 from the centre. So x 0 shows the veil, 75 lies past it on
    // the popup, and 125 lies past both on the panel.
    EXPECT_EQ(Pixel(S(0, 0)), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Pixel(S(75, 0)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(S(125, 0)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(RaycastUI(S(0, 0)), veil->gameObject());
    EXPECT_EQ(RaycastUI(S(75, 0)), popup->gameObject());
    // The group goes on the canvas object itself, so this also checks that a canvas obeys a group
    // on its own root.
    veil->parent()->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Step();
    Color32 mixed = Pixel(S(0, 0));
    // Half of 255 is 127.5, from the green beneath and the blue above alike; a tolerance of 1
    // accepts either rounding.
    EXPECT_NEAR(mixed.g, 128, 1) << "half the curtain over the green popup";
    EXPECT_NEAR(mixed.b, 128, 1);
}

// The recorder handles no drags, so leaving the box with the pointer held keeps the press, and the
// up event still arrives.
TEST_F(UITest, PressReleaseEnterAndExitReachTheElement) {
    struct Recorder : Component,
                      IPointerDownHandler,
                      IPointerUpHandler,
                      IPointerEnterHandler,
                      IPointerExitHandler {
        std::string log;
        void OnPointerDown(PointerEventData&) override { log += "down "; }
        void OnPointerUp(PointerEventData&) override { log += "up "; }
        void OnPointerEnter(PointerEventData&) override { log += "enter "; }
        void OnPointerExit(PointerEventData&) override { log += "exit "; }
    };
    RectTransform* box = Box("Box", canvas->transform(), {0, 0}, {200, 200});
    auto* rec = box->gameObject()->AddComponent<Recorder>();
    Down(S(0, 0));
    Down(S(0, 500));
    Down(S(0, 0));
    Up(S(0, 0));
    // Hover is updated before the press is sent, so enter precedes down. Moving 500 up gives exit,
    // and returning gives enter but no second down. The release sends up first and clears the
    // hover last.
    EXPECT_EQ(rec->log, "enter down exit enter up exit ");
}

TEST_F(UITest, ADragOverAButtonInAScrollViewScrollsInsteadOfClicking) {
    RectTransform* view = Box("View", canvas->transform(), {0, 0}, {800, 1000});
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateUIObject("Content", view);
    content->SetAnchors({0, 1}, {1, 1});
    // With pivot and anchors at the top edge, the anchored y is simply how far the content has
    // been scrolled.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content rests where the finger left it, so the exact distance can be
    // checked.
    scroll->inertia = false;
    int clicks = 0;
    auto* button = static_cast<RectTransform*>(MakeButton(content, {0, 0}, clicks)->transform());
    button->SetAnchors({0.5f, 1}, {0.5f, 1});
    button->SetAnchoredPosition({0, -200});  // at canvas y 300
    // The view's top is at 500, so a button 200 below it sits at 300. The test stops here if that
    // is wrong, since the drag would then prove nothing.
    ASSERT_EQ(RaycastUI(S(0, 300)), button->gameObject());
    // The finger moves 25 pixels a frame, so the first move already passes the threshold. The view
    // takes the drag, and the button loses its press and its click.
    DragPath(S(0, 300), S(0, 450));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3) << "the content follows the finger from the press";
    // The button moved up with the content, from 300 to 450, so the tap has to follow it there.
    Down(S(0, 450)), Up(S(0, 450));
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
    EXPECT_FALSE(IsPointerOverUI(S(0, 600))) << "the mask clips hits outside the view";
}

// Calls the base first and then records whether the dragging state had already changed, so the
// strings show what an override sees after the base call.
class RecordingScroll : public ScrollRect {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData& e) override {
        ScrollRect::OnBeginDrag(e);
        events.push_back(isDragging() ? "begin after base" : "begin");
    }
    void OnEndDrag(PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        events.push_back(!isDragging() ? "end after base" : "end");
        lastDelta = e.delta;
    }
    Vector2 lastDelta;
};

class ScrollTest : public UITest {
protected:
    // The content is 3000 high in a view of 1000, which leaves 2000 of travel. The tests below
    // rely on that number.
    void SetUp() override {
        UITest::SetUp();
        view = Box("View", canvas->transform(), {0, 0}, {800, 1000});
        content = CreateUIObject("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        content->SetAnchoredPosition({0, 0});
        scroll = view->gameObject()->AddComponent<RecordingScroll>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    RectTransform *view = nullptr, *content = nullptr;
    RecordingScroll* scroll = nullptr;
};

TEST_F(ScrollTest, TheWheelScrollsTheViewUnderThePointerAndStopsAtItsEnds) {
    int clicks = 0;
    auto* button = static_cast<RectTransform*>(MakeButton(content, {0, 0}, clicks)->transform());
    button->SetAnchors({0.5f, 1}, {0.5f, 1});
    button->SetAnchoredPosition({0, -200});
    // The cases run on one view, each starting where the last one ended, so their order matters.
    struct Case {
        Vector2 at;
        float wheel;
        float contentY;
    } cases[] = {
        {S(0, 0), -1, 120},     // down a notch: the content rises
        {S(0, 300), -2, 360},   // over a button in the content too
        {S(0, 0), 1, 240},      // and back up
        {S(0, 0), 10, 0},       // no further than the top
        {S(0, 0), -40, 2000},   // nor past the bottom
        {S(0, 700), 1, 2000},   // outside the view: nothing
    };
    for (const Case& c : cases) {
        ScrollRect::ScrollAt(c.at, {0, c.wheel});
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-2) << c.wheel;
    }
    EXPECT_EQ(clicks, 0);
}

// The content's y is (1 - position) * 2000, so 0.25 gives 1500. Values of 1.5 and -1 are set as 1
// and 0.
TEST_F(ScrollTest, NormalisedPositionsRunFromBottomToTopAndAreClampedWhenSet) {
    struct Case {
        float set, read, contentY;
    } cases[] = {{1, 1, 0},    {0, 0, 2000}, {0.5f, 0.5f, 1000}, {0.25f, 0.25f, 1500},
                 {1.5f, 1, 0}, {-1, 0, 2000}};
    for (auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-4) << c.set;
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-2) << c.set;
    }
    // Content of 500 in a view of 1000 has no travel to divide by, so the position needs a fixed
    // answer.
    content->SetSizeDelta({0, 500});
    content->SetAnchoredPosition({0, 0});
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1) << "content that fits reads the top";
}

TEST_F(ScrollTest, ElasticOverscrollReadsPastTheEndDuringADragAndSettlesBack) {
    Down(S(0, 0));
    // Pulls down 60 a frame to 300 in all. The content already stands at its top, so the whole
    // pull is overscroll.
    for (int i = 1; i <= 5; ++i) Down(S(0, -60.0f * i));
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1) << "pulled past the top";
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -300) << "the rubber band gives less than the finger moved";
    Up(S(0, -300));
    // Time for the content to spring back after the release; the drag itself has ended by then.
    StepSeconds(1.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
    // Five moves make one drag, so there is a single begin and a single end.
    EXPECT_EQ(scroll->events, (std::vector<std::string>{"begin after base", "end after base"}));
}

TEST_F(ScrollTest, InertiaCarriesAFlickAndDisablingStopsIt) {
    Down(S(0, -400));
    // Moves 100 a frame, all inside the view, which runs from -500 to 500. The release repeats the
    // last point, so the glide has to come from speed built up before it.
    for (int i = 1; i <= 4; ++i) Down(S(0, -400 + 100.0f * i));
    Up(S(0, 0));
    float atRelease = content->anchoredPosition().y;
    Step(10);
    EXPECT_GT(content->anchoredPosition().y, atRelease + 10) << "the content glides on";
    // Disabled in the middle of the glide; the position is read straight after and must not change
    // again.
    scroll->SetEnabled(false);
    float stopped = content->anchoredPosition().y;
    Step(10);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
    // The search for a drag handler passes over disabled components, so this drag never reaches
    // the view.
    DragPath(S(0, 0), S(0, 300));
    EXPECT_EQ(content->anchoredPosition().y, stopped) << "a disabled scroll view ignores drags";
}

TEST_F(UITest, APagedViewSnapsToPagesAndStartsWhereAsked) {
    RectTransform* view = Box("Snap", canvas->transform(), {0, 0}, {1080, 800});
    RectTransform* content = CreateUIObject("Content", view);
    auto* paged = view->gameObject()->AddComponent<PagedScrollView>();
    paged->content = content;
    RectTransform* dots = CreateUIObject("Dots", canvas->transform());
    auto* group = dots->gameObject()->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        RectTransform* page = Box("Page" + std::to_string(i), canvas->transform(), {0, 0}, {10, 10});
        paged->AddPage(page->gameObject(), i);
        auto* t = Box("Dot", dots, {40.0f * i, 0}, {20, 20})->gameObject()->AddComponent<Toggle>();
        // Toggles start on, so each is switched off before it joins. Once inside the group,
        // switching off would be refused, and joining while on would switch the others off.
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
    }
    paged->pagination = dots;
    RectTransform* first = Box("First", canvas->transform(), {0, 0}, {10, 10});
    // Inserting at the front pushes the three earlier pages back by one, giving four pages in all.
    paged->AddPage(first->gameObject(), 0);
    EXPECT_EQ(content->GetChild(0), first);
    EXPECT_EQ(paged->pageCount(), 4);

    paged->InitAt(3);
    EXPECT_EQ(paged->currentPage(), 3);
    // Four pages have three gaps between them, so page i rests at i / 3: page 3 at 1 and page 1 at
    // 1/3.
    EXPECT_NEAR(paged->horizontalNormalizedPosition(), 1, 1e-4);
    paged->InitAt(1);
    EXPECT_NEAR(paged->horizontalNormalizedPosition(), 1.0f / 3, 1e-4);
    EXPECT_TRUE(dots->GetChild(1)->gameObject()->GetComponent<Toggle>()->isOn());

    // No page has the number -1, so an event that never came would show in the check below.
    int changed = -1;
    paged->onPageChanged.Add([&](int p) { changed = p; });
    DragPath(S(200, 0), S(-100, 0));  // 300 px left: past the threshold
    StepSeconds(1);
    EXPECT_EQ(paged->currentPage(), 2);
    EXPECT_EQ(changed, 2);
    EXPECT_NEAR(paged->horizontalNormalizedPosition(), 2.0f / 3, 1e-3);

    // Only 60 pixels on a view 1080 wide: enough to begin a drag, too little to turn the page.
    DragPath(S(0, 0), S(60, 0));  // a nudge springs back
    StepSeconds(1);
    EXPECT_EQ(paged->currentPage(), 2);
    EXPECT_NEAR(paged->horizontalNormalizedPosition(), 2.0f / 3, 1e-3);
}

TEST_F(UITest, SliderValuesFireOnlyOnChangeAndFollowThePointer) {
    RectTransform* rt = Box("Slider", canvas->transform(), {0, 0}, {400, 40});
    RectTransform* fill = CreateUIObject("Fill", rt);
    // Anchored to the left edge at zero width, so the slider's value alone sets how far the fill
    // reaches.
    fill->SetAnchors({0, 0}, {0, 1});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The cases share one slider and one list. Repeating 0.5 adds nothing, 2 arrives as its
    // clamped value 1, and the quiet set to 0.25 leaves the list as it was.
    struct Case {
        float set;
        bool notify;
        std::vector<float> seenAfter;
    } cases[] = {
        {0.5f, true, {0.5f}},
        {0.5f, true, {0.5f}},
        {2.0f, true, {0.5f, 1.0f}},
        {0.25f, false, {0.5f, 1.0f}},
    };
    for (auto& c : cases) {
        if (c.notify)
            slider->SetValue(c.set);
        else
            slider->SetValueWithoutNotify(c.set);
        EXPECT_EQ(seen, c.seenAfter) << c.set;
    }
    EXPECT_EQ(slider->value(), 0.25f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-6);
    // The slider runs from -200 to 200, so the press lies at (100 + 200) / 400 = 0.75.
    Down(S(100, 0));  // three quarters along
    Up(S(100, 0));
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    EXPECT_NEAR(seen.back(), 0.75f, 0.01f);
    slider->interactable = false;
    // This press would give (-150 + 200) / 400 = 0.125, so an unchanged 0.75 shows that it was
    // ignored.
    Down(S(-150, 0)), Up(S(-150, 0));
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
}

TEST_F(UITest, DropdownsChooseFromTheirListAndFireOnlyOnChange) {
    RectTransform* rt = Box("Dropdown", canvas->transform(), {0, 0}, {300, 80});
    RectTransform* caption = CreateUIObject("Label", rt);
    auto* label = caption->gameObject()->AddComponent<Text>();
    // Presses then fall on the drop-down's own image and not on the text above it.
    label->raycastTarget = false;
    auto* dd = rt->gameObject()->AddComponent<Dropdown>();
    dd->captionText = label;
    dd->AddOptions({"Off", "On"});
    std::vector<int> seen;
    dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    // Only the first call changes the value; the second repeats it, and 7 is clamped back to 1.
    dd->SetValue(1);
    dd->SetValue(1);
    dd->SetValue(7);  // clamped to the last option: no change
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(label->text, "On");

    Down(S(0, 0)), Up(S(0, 0));
    // Stops here if the list did not open, because the next press would have no item to hit.
    ASSERT_TRUE(dd->isExpanded());
    // The drop-down is 80 high, so 40 down reaches its lower edge and another 40 goes into the
    // first item.
    Down(S(0, -40 - 40)), Up(S(0, -80));  // the first item, just under the drop-down
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    EXPECT_EQ(label->text, "Off");

    Down(S(0, 0)), Up(S(0, 0));
    // A press far from the list closes it and leaves the choice alone.
    Down(S(400, 800)), Up(S(400, 800));  // outside the list
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_EQ(dd->value(), 0);
}

TEST_F(UITest, TogglesInAGroupKeepOneOn) {
    RectTransform* holder = CreateUIObject("Group", canvas->transform());
    auto* group = holder->gameObject()->AddComponent<ToggleGroup>();
    Toggle* t[2];
    for (int i = 0; i < 2; ++i) {
        // The two toggles stand at x -200 and 200, each 100 wide, so the presses at 200 reach only
        // the second.
        t[i] = Box("T", holder, {-200.0f + 400 * i, 0}, {100, 100})->gameObject()->AddComponent<Toggle>();
        // The states are set before joining, because a group would refuse to switch the second one
        // off.
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->SetGroup(group);
    }
    std::vector<bool> firstSeen;
    t[0]->onValueChanged.AddListener([&](bool on) { firstSeen.push_back(on); });
    Down(S(200, 0)), Up(S(200, 0));
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[0]->isOn());
    // The first toggle was never clicked; its one event comes from the group switching it off.
    EXPECT_EQ(firstSeen, std::vector<bool>{false});
    Down(S(200, 0)), Up(S(200, 0));
    EXPECT_TRUE(t[1]->isOn()) << "the one that is on stays on";
    // With this set, the same click that was refused above now leaves the group with none on.
    group->allowSwitchOff = true;
    Down(S(200, 0)), Up(S(200, 0));
    EXPECT_FALSE(t[1]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

class LayoutProbe : public Component {
public:
    RectTransform* content = nullptr;
    std::vector<float> firstChildY;  // at each end-of-frame wait
    void Start() override { StartCoroutine(Run()); }
    // Creates the children and then reads the first one's position at two successive end-of-frame
    // waits. Layout is rebuilt after those waits resume, so the first reading comes before the
    // rebuild and the second a frame after it.
    Routine Run() {
        for (int i = 0; i < 3; ++i) {
            RectTransform* c = CreateUIObject("Card" + std::to_string(i), content);
            c->SetSizeDelta({200, 100});
        }
        co_await WaitForEndOfFrame{};
        firstChildY.push_back(content->GetChild(0)->localPosition().y);
        co_await WaitForEndOfFrame{};
        firstChildY.push_back(content->GetChild(0)->localPosition().y);
    }
};

TEST_F(UITest, AVerticalLayoutSettlesAfterTheEndOfTheFrameInWhichChildrenChanged) {
    RectTransform* content = CreateUIObject("Content", canvas->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding.top = 10;
    layout->padding.bottom = 800;
    layout->spacing = 5;
    // The content starts with zero height; the fitter is what makes its height follow the layout.
    content->gameObject()->AddComponent<ContentSizeFitter>();
    auto* probe = GameObject::Create("Probe")->AddComponent<LayoutProbe>();
    probe->content = content;
    Step(3);
    // Both readings must exist before the lines below index them.
    ASSERT_EQ(probe->firstChildY.size(), 2u);
    EXPECT_EQ(probe->firstChildY[0], 0) << "not laid out at the first end-of-frame wait";
    EXPECT_NEAR(probe->firstChildY[1], -60, 1e-3) << "laid out by the second: 10 padding + half its height";
    // Padding of 10 and 800, three children of 100 and two gaps of 5 come to 1120.
    EXPECT_NEAR(content->rect().height, 10 + 800 + 3 * 100 + 2 * 5, 1e-3);
    for (int i = 0; i < 3; ++i) {
        auto* c = static_cast<RectTransform*>(content->GetChild(i));
        // Each child adds its 100 and a gap of 5, and the pivot is at its centre: -60, -165 and
        // -270.
        EXPECT_NEAR(c->anchoredPosition().y, -(10 + 105.0f * i + 50), 1e-3);
        EXPECT_NEAR(c->anchoredPosition().x, 100, 1e-3) << "upper left: half its width in";
    }
    // Sibling order is layout order; a hidden child leaves no gap.
    Transform* last = content->GetChild(2);
    // The third card moves to the front, so index 1 is now the first card, which is hidden next,
    // and index 2 is the second card.
    last->SetSiblingIndex(0);
    content->GetChild(1)->gameObject()->SetActive(false);
    Step();
    EXPECT_NEAR(static_cast<RectTransform*>(last)->anchoredPosition().y, -60, 1e-3);
    // With the hidden card skipped, the second card takes the second place, at -165, and not the
    // third.
    EXPECT_NEAR(static_cast<RectTransform*>(content->GetChild(2))->anchoredPosition().y, -(10 + 105 + 50),
                1e-3);
    // Two children and one gap remain: 10 + 800 + 200 + 5 = 1015.
    EXPECT_NEAR(content->rect().height, 10 + 800 + 2 * 100 + 5, 1e-3);
}

TEST_F(UITest, ImagesFillAndTextDraws) {
    RectTransform* bar = Box("Bar", canvas->transform(), {0, 0}, {400, 100}, Color::green());
    auto* img = bar->GetComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;
    Step();
    // A quarter of the 400 wide bar covers -200 to -100, so -190 is green and -90 shows the black
    // background.
    EXPECT_EQ(Pixel(S(-190, 0)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(S(-90, 0)), (Color32{0, 0, 0, 255}));
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillAmount = 0.5f;  // the right half, clockwise from the top
    Step();
    EXPECT_EQ(Pixel(S(100, 0)), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(S(-100, 0)), (Color32{0, 0, 0, 255}));

    RectTransform* label = CreateUIObject("Label", canvas->transform());
    label->SetSizeDelta({600, 200});
    // The label's centre lands at screen (540, 1460). Its 600 by 200 box covers x 240 to 840 and y
    // 1360 to 1560, the area scanned below.
    label->SetAnchoredPosition({0, 500});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->color = Color::white();
    text->fontSize = 80;
    text->text = Format("Lv. {0}", 12);
    Step();
    // Counts bright pixels on every second row. The text is white on black, so a plain count shows
    // that it was drawn without depending on the exact shape of the glyphs.
    int lit = 0;
    for (int x = 240; x < 840; ++x)
        for (int y = 1360; y < 1560; y += 2)
            lit += Pixel({static_cast<float>(x), static_cast<float>(y)}).r > 128;
    EXPECT_GT(lit, 200);
}

}  // namespace
