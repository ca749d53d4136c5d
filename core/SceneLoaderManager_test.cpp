// Scene loads behind the curtain: cover, switch, uncover, call back; one load at a time.
#include "core/SceneLoaderManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Each test starts in LoaderA with no loader. MakeLoader adds one, and curtain and curtainImage
// stay null unless it is asked for a curtain.
class SceneLoading : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each scene makes one object of its own, so a test can tell from the object which scene
        // was really built.
        SceneManager::AddToBuildList("LoaderA", [] { GameObject::Create("A"); });
        SceneManager::AddToBuildList("LoaderB", [] { GameObject::Create("B"); });
        ASSERT_TRUE(LoadScene("LoaderA"));
    }

    // The loader as the first scene holds it: persistent, with its curtain on an overlay canvas above all.
    SceneLoaderManager* MakeLoader(bool withCurtain) {
        RectTransform* root = CreateUIObject("SceneLoaderManager");
        // The root stays off while its parts are added and set up, so they wake together at the
        // end with their fields in place.
        root->gameObject()->SetActive(false);
        auto* canvas = root->gameObject()->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceOverlay;
        canvas->sortingOrder = 1000;
        root->gameObject()->AddComponent<GraphicRaycaster>();
        auto* loader = root->gameObject()->AddComponent<SceneLoaderManager>();
        loader->m_IsPersistent = true;
        if (withCurtain) {
            RectTransform* rt = CreateUIObject("Fading", root);
            // Anchors at opposite corners and no extra size stretch the curtain over the whole
            // canvas.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetSizeDelta({0, 0});
            curtainImage = rt->gameObject()->AddComponent<Image>();
            curtainImage->color = Color(0, 0, 0, 0);
            curtain = rt->gameObject()->AddComponent<FadingInterface>();
            curtain->_fadeingImage = curtainImage;
            curtain->_fadeInDuration = 0.2f;
            curtain->_fadeOutDuration = 0.2f;
            // The curtain starts hidden, as it is between loads, and a fade in has to show it.
            rt->gameObject()->SetActive(false);
            loader->_fadingTransition = curtain;
        }
        root->gameObject()->SetActive(true);
        Step();
        return loader;
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
    bool CurtainShown() const { return curtain->gameObject()->activeSelf(); }

    FadingInterface* curtain = nullptr;
    Image* curtainImage = nullptr;
};

TEST_F(SceneLoading, CoversSwitchesUncoversThenCallsBackOnceAndIgnoresLoadsWhileRunning) {
    SceneLoaderManager* loader = MakeLoader(true);
    // A Ref rather than the bare pointer, so that the test can ask after the switch whether the
    // loader still exists.
    Ref<SceneLoaderManager> kept = loader;
    int called = 0, otherCalled = 0;
    bool uncoveredAtCallback = false;
    loader->LoadScene("LoaderB", [&] {
        ++called;
        // Three things must hold when the callback runs: the curtain object is off, its image is
        // fully clear, and the new scene's object is there.
        uncoveredAtCallback = !CurtainShown() && curtainImage->color.a == 0 && FindGameObject("B");
    });
    loader->LoadScene("LoaderA", [&] { ++otherCalled; });  // a double tap
    EXPECT_TRUE(loader->IsLoading());
    EXPECT_TRUE(CurtainShown());

    struct Frame {
        std::string scene;
        float alpha;
    };
    std::vector<Frame> frames;
    // Records the scene and the curtain's alpha after each frame until the callback runs. The
    // limit of 200 frames keeps a stuck load from hanging the test.
    for (int i = 0; i < 200 && called == 0; ++i) {
        Step();
        if (i == 3) kept->LoadScene("LoaderA", [&] { ++otherCalled; });  // a tap while the curtain falls
        frames.push_back({ActiveScene(), curtainImage->color.a});
    }
    ASSERT_EQ(called, 1);
    auto firstB =
        std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.scene == "LoaderB"; });
    ASSERT_NE(firstB, frames.end());
    // The switch can't show in the first recorded frame, and the check of the frame before it
    // needs one to exist.
    ASSERT_NE(firstB, frames.begin());
    EXPECT_FLOAT_EQ(std::prev(firstB)->alpha, 1.0f) << "the screen is covered before the switch";
    for (auto it = frames.begin(); it != firstB; ++it) EXPECT_EQ(it->scene, "LoaderA");
    EXPECT_TRUE(uncoveredAtCallback) << "the callback runs after the curtain is gone";

    // Runs on for a while so that a late second callback, or a load that should have been ignored,
    // would show.
    Step(60);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(otherCalled, 0);
    EXPECT_EQ(ActiveScene(), "LoaderB");
    ASSERT_TRUE(kept) << "the loader lives on across the switch";
    EXPECT_FALSE(kept->IsLoading());

    // Once done, the next load runs.
    kept->LoadScene("LoaderA", [&] { ++otherCalled; });
    ASSERT_TRUE(StepUntil([&] { return otherCalled == 1; }, 200));
    EXPECT_EQ(ActiveScene(), "LoaderA");
}

// When the callback runs, the first load's routine has not finished, but its scene has switched.
// LoadScene refuses only before the switch, so the nested request is accepted.
TEST_F(SceneLoading, ALoadAskedFromALoadsCallbackGoesThrough) {
    SceneLoaderManager* loader = MakeLoader(true);
    Ref<SceneLoaderManager> kept = loader;
    int secondCalled = 0;
    loader->LoadScene("LoaderB", [&] {
        kept->LoadScene("LoaderA", [&] { ++secondCalled; });
        EXPECT_TRUE(kept->IsLoading());
    });
    // Two full loads run one after the other, hence twice the frame limit of a single one.
    ASSERT_TRUE(StepUntil([&] { return secondCalled == 1; }, 400)) << "the load from the callback was dropped";
    EXPECT_EQ(ActiveScene(), "LoaderA");
    EXPECT_FALSE(CurtainShown());
    // This is the end of the message LoadScene logs when it turns a request down.
    ExpectNoLog("is not loaded");
}

TEST_F(SceneLoading, TheCurtainFallsEasingInAndLiftsEasingOut) {
    MakeLoader(true);
    struct Case {
        const char* what;
        std::function<void()> start;
        // Half-way, InQuad gives 0.5 × 0.5 = 0.25 of the rise from 0. OutQuad gives 1 - 0.25 =
        // 0.75 of the drop from 1, which also leaves 0.25. A linear fade would show 0.5 in both
        // cases.
        float expectedAlpha;  // half-way through a 0.2 s fade
    } cases[] = {
        {"falls", [&] { curtain->FadeInCompletion(); }, 0.25f},  // InQuad: a quarter of the way up
        {"lifts", [&] { curtain->FadeOutCompletion(); }, 0.25f},  // OutQuad: three quarters of the way down
    };
    // The order of the cases matters: the lift starts from the covered screen that the fall leaves
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        StepSeconds(0.1, true);
        EXPECT_NEAR(curtainImage->color.a, c.expectedAlpha, 0.02f);
        // Lets the fade run out, as 0.1 s of it is still to come, before the next case starts.
        StepSeconds(0.2, true);
    }
}

TEST_F(SceneLoading, TheCurtainTakesEveryPressWhileItShows) {
    // A full-screen button on the scene's own canvas, under the curtain.
    RectTransform* root = CreateUIObject("Canvas");
    root->gameObject()->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    root->gameObject()->AddComponent<GraphicRaycaster>();
    RectTransform* rt = CreateUIObject("Button", root);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->gameObject()->AddComponent<Image>();
    int clicks = 0;
    rt->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Ref<Button> button = rt->gameObject()->GetComponent<Button>();
    SceneLoaderManager* loader = MakeLoader(true);
    // Press and release each get a frame of their own, so the event system sees them as two
    // separate changes.
    auto tap = [&] {
        EventSystem::SubmitPointer(0, {300, 500}, true);
        Step();
        EventSystem::SubmitPointer(0, {300, 500}, false);
        Step();
    };
    tap();
    ASSERT_EQ(clicks, 1) << "the button works while no curtain is shown";

    loader->LoadScene("LoaderB");
    // The load's routine has started the fade by now, and the curtain takes presses while it is
    // still partly clear.
    Step(2);
    ASSERT_TRUE(CurtainShown());
    tap();
    EXPECT_EQ(clicks, 1) << "the curtain took the press";
    finger.PressScreen({300, 500});
    EXPECT_TRUE(Input::IsPointerOverUI(0)) << "touches on the world are held off too";
    finger.Release();

    ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }, 200));
    EXPECT_FALSE(CurtainShown());
    // The button's canvas belonged to LoaderA and went with it, and the curtain is off again, so
    // no UI lies under this point.
    finger.PressScreen({300, 500});
    EXPECT_FALSE(Input::IsPointerOverUI(0)) << "nothing of the UI is left over the world";
    finger.Release();
}

TEST_F(SceneLoading, WithoutACurtainTheLoadAndTheCallbackStillRun) {
    SceneLoaderManager* loader = MakeLoader(false);
    int called = 0;
    loader->LoadScene("LoaderB", [&] { ++called; });
    // With no fades to wait for, a short limit is enough.
    ASSERT_TRUE(StepUntil([&] { return called == 1; }, 30));
    EXPECT_EQ(ActiveScene(), "LoaderB");
}

// Asking for the fallback again would reload the screen the player is on, so the loader only lifts
// the curtain and raises the event. The caller's callback is dropped on this path.
TEST_F(SceneLoading, AnUnknownSceneOnTheFallbackScreenUncoversItAndLeavesTheLoaderFree) {
    SceneLoaderManager* loader = MakeLoader(true);
    loader->_fallbackScene = "LoaderA";  // where the player already is
    std::vector<std::string> unavailable;
    // The event is static and outlives the test, while the handler writes to a local vector. The
    // token lets the test take the handler off again at the end.
    int token = SceneLoaderManager::OnSceneUnavailable.Add([&](const std::string& s) { unavailable.push_back(s); });
    int called = 0;
    loader->LoadScene("Nowhere", [&] { ++called; });
    ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }, 200));
    ExpectLog("Scene 'Nowhere' couldn't be loaded");
    EXPECT_FALSE(CurtainShown());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(ActiveScene(), "LoaderA");
    EXPECT_EQ(unavailable, std::vector<std::string>{"Nowhere"});
    // Goes through only if the failed load cleared its busy state.
    loader->LoadScene("LoaderB", [&] { ++called; });
    ASSERT_TRUE(StepUntil([&] { return called == 1; }, 200));
    SceneLoaderManager::OnSceneUnavailable.Remove(token);
}

// Here the active scene is not the fallback, so the loader switches to the fallback and finishes
// like a normal load: uncover, callback, then the event with the name first asked for.
TEST_F(SceneLoading, AnUnknownSceneElsewhereLeadsToTheFallbackScreen) {
    SceneLoaderManager* loader = MakeLoader(true);
    loader->_fallbackScene = "LoaderB";
    std::vector<std::string> unavailable;
    int token = SceneLoaderManager::OnSceneUnavailable.Add([&](const std::string& s) { unavailable.push_back(s); });
    int called = 0;
    loader->LoadScene("Nowhere", [&] { ++called; });
    ASSERT_TRUE(StepUntil([&] { return called == 1; }, 300)) << "the caller's continuation still runs there";
    EXPECT_EQ(ActiveScene(), "LoaderB");
    EXPECT_FALSE(CurtainShown());
    // The event follows the callback with no wait between them, so it has been raised by the time
    // the loop above sees the callback's count.
    EXPECT_EQ(unavailable, std::vector<std::string>{"Nowhere"});
    SceneLoaderManager::OnSceneUnavailable.Remove(token);
}

}  // namespace
