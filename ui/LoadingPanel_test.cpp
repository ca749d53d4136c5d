// The loading bar: what it shows frame by frame on game time, and when it hands over to the home screen.
#include "ui/LoadingPanel.h"

#include <gtest/gtest.h>

#include "core/SceneLoaderManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(LoadingText, RoundsToTheNearestWholePercentWithHalvesToEven) {
    struct Case {
        float t, duration;
        const char* shown;
    };
    const Case cases[] = {
        {0, 3, "0%"},       {1, 8, "12%"},       {3, 8, "38%"},    {5, 8, "62%"}, {7, 8, "88%"},
        {0.994f, 1, "99%"}, {0.996f, 1, "100%"}, {1.5f, 3, "50%"}, {2, 3, "67%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadingPanel::ProgressText(c.t, c.duration), c.shown) << c.t << " of " << c.duration;
}

class LoadingBar : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::AddToBuildList(LoadingPanel::kHomeScene, [] { GameObject::Create("HomeMarker"); });
        // Persistent, as in the game: the load outlives the scene it started in.
        auto* go = GameObject::Create("SceneLoaderManager");
        go->SetActive(false);
        loader = go->AddComponent<SceneLoaderManager>();
        loader->m_IsPersistent = true;
        go->SetActive(true);
    }

    // A bar of `duration` seconds, started on the next frame.
    void MakeBar(float duration) {
        RectTransform* root = CreateUIObject("LoadingPanel");
        root->gameObject()->SetActive(false);
        panel = root->gameObject()->AddComponent<LoadingPanel>();
        panel->_duration = duration;
        RectTransform* track = CreateUIObject("Slider", root);
        slider = track->gameObject()->AddComponent<Slider>();
        slider->interactable = false;
        text = CreateUIObject("Text", root)->gameObject()->AddComponent<Text>();
        panel->_progressSlider = slider;
        panel->_progressText = text;
        root->gameObject()->SetActive(true);
    }

    // The text and slider after every frame until the bar hands over (or `maxFrames` ran).
    void RunBar(int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !loader->IsLoading(); ++i) {
            Step();
            if (loader->IsLoading()) break;
            shown.push_back(text->text);
            values.push_back(slider->value());
        }
    }

    SceneLoaderManager* loader = nullptr;
    LoadingPanel* panel = nullptr;
    Slider* slider = nullptr;
    Text* text = nullptr;
    std::vector<std::string> shown;
    std::vector<float> values;
};

TEST_F(LoadingBar, ShowsEveryFrameBeforeItsDurationAndNothingComputedAtTheEnd) {
    MakeBar(0.5f);
    RunBar();
    // What the bar must show: one value per frame while t < duration, on the game clock's steps.
    std::vector<std::string> expected;
    const float dt = static_cast<float>(testing_support::kFrameTime);
    for (float t = 0; t < 0.5f; t += dt) expected.push_back(LoadingPanel::ProgressText(t, 0.5f));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shown.back(), "97%") << "the frame at t = duration shows nothing";
    EXPECT_FLOAT_EQ(values.front(), 0.0f);
    EXPECT_NEAR(values.back(), 29.0f / 30.0f, 1e-4f);
    EXPECT_TRUE(loader->IsLoading()) << "then it hands over to the home screen";
}

TEST_F(LoadingBar, ANonPositiveDurationShowsNoPercentageAndHandsOverOnTheFirstFrame) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        MakeBar(duration);
        Step();  // the bar's first frame
        EXPECT_EQ(text->text, "");
        EXPECT_FLOAT_EQ(slider->value(), 0.0f);
        EXPECT_TRUE(loader->IsLoading()) << "handed over at the end of the first frame";
        ASSERT_TRUE(StepUntil([] { return FindGameObject("HomeMarker") != nullptr; }, 30));
        ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }, 30));
    }
}

TEST_F(LoadingBar, StandsStillWhileTheTimeScaleIsZero) {
    MakeBar(1.0f);
    Step(30);
    engine().SetTimeScale(0);
    Step();  // shows the time the last running frame added
    std::string before = text->text;
    Step(600);
    EXPECT_EQ(text->text, before);
    EXPECT_FALSE(loader->IsLoading());
    engine().SetTimeScale(1);
    EXPECT_TRUE(StepUntil([&] { return loader->IsLoading(); }, 60));
}

}  // namespace
