// The level-complete popup: where continue leads, the first-time sticker reward, the three buttons, the
// capture it owns and the delayed bar.
#include "ui/LevelCompletePopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/RenderSystem.h"
#include "engine/store/SaveStore.h"
#include "services/RateManager.h"
#include "services/ReminderLinks.h"
#include "services/RemoteConfigControl.h"
#include "ui/PopupSetup.h"
#include "ui/PopupsFixture.h"

namespace {

using engine::Texture2D;

// One popup is built per test and reused, so a test that finishes several levels hides it and
// steps a frame between visits.
class LevelCompleteTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        popup = PopupSetup::CreateLevelCompletePopup(canvasRoot);
    }
    // Ends level `number` with `star` stars as the end sequence does (best stars saved first).
    void Finish(int number, int star = 3) {
        const LevelSO* level = SelectLevel(number);
        // Saved before Init because the next level is decided on the star total with this result
        // in it: 17 stars elsewhere plus these 3 make 20.
        data->SaveLevelComplete(star);
        // A new texture for each visit, in one flat colour that the picture test looks for. The
        // fixture's pointer is a second owner beside the popup, so a test about its lifetime has
        // to drop this one first.
        capture = Texture2D::Create(8, 8, {200, 10, 10, 255});
        popup->Init(level, capture, star);
        Step();
    }
    LevelCompletePopup* popup = nullptr;
    std::shared_ptr<Texture2D> capture;
};

struct ContinueCase {
    const char* name;
    int finished;                 // the level number just finished
    int otherStars;               // stars on other levels
    int expectedNext;             // 0: the home screen
    std::vector<int> thresholds;  // empty: the game's own
};

class ContinueTarget : public LevelCompleteTest, public testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTarget, LeadsToTheNextLevelUnlockingItOrHomeBeforeAnUnreachedSpecialLevel) {
    const ContinueCase& c = GetParam();
    // Replaced before Finish, since the gate is judged when the popup opens. The list holds one
    // entry per special level in order: {20} covers level 9 and leaves level 18 without one.
    if (!c.thresholds.empty()) data->RequiredSpecials = c.thresholds;
    // The finished level is left out here; its own three stars come from Finish.
    GiveStars(c.otherStars, c.finished);
    if (c.expectedNext > 0) {
        // Before the level ends only level 1 and the multiples of nine are open, so for 2 or 10
        // the later check proves that finishing did the unlocking.
        EXPECT_EQ(Unlocked(c.expectedNext), c.expectedNext == 1 || c.expectedNext % 9 == 0);
    }
    Finish(c.finished, 3);

    if (c.expectedNext == 0) {
        EXPECT_EQ(popup->nextLevel(), nullptr);
    } else {
        ASSERT_NE(popup->nextLevel(), nullptr);
        EXPECT_EQ(data->GetLevel(popup->nextLevel()), c.expectedNext);
        EXPECT_TRUE(Unlocked(c.expectedNext));
    }

    // Moved away from Start first, so that finding Start after the press shows the press has set
    // it.
    game->UpdateState(GameState::Playing);
    Tap(popup->_continueButton.get());
    if (c.expectedNext == 0) {
        EXPECT_EQ(loads, std::vector<std::string>{"Home"});
        // Going home does not advance: the level just finished stays the current one.
        EXPECT_EQ(data->CurrentLevel(), c.finished);
    } else {
        // A level's number is its place in the list, while its scene is named by its id. The two
        // can differ once the list is reordered, so the id is looked up at index number - 1.
        EXPECT_EQ(loads, std::vector<std::string>{
                             "Level" + std::to_string(data->LevelConfigs()[c.expectedNext - 1]->id)});
        EXPECT_EQ(data->CurrentLevel(), c.expectedNext) << "continue makes it the level being played";
    }
    EXPECT_EQ(game->CurrentState(), GameState::Start);
    Step();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Level 65 wraps to 1 with no stars elsewhere because 66 is not a multiple of nine and so has no
// gate. In the last case 60 + 3 = 63 stars are far above the single listed threshold, yet level 18
// has no entry of its own and the popup leads home.
INSTANTIATE_TEST_SUITE_P(
    Levels, ContinueTarget,
    testing::Values(ContinueCase{"Normal", 1, 0, 2, {}},
                    ContinueCase{"BeforeFirstSpecialBelowThreshold", 8, 16, 0, {}},    // 16 + 3 = 19 < 20
                    ContinueCase{"BeforeFirstSpecialAtThreshold", 8, 17, 9, {}},       // 17 + 3 = 20
                    ContinueCase{"BeforeSecondSpecialBelowThreshold", 17, 39, 0, {}},  // 42 < 43
                    ContinueCase{"BeforeSecondSpecialAtThreshold", 17, 40, 18, {}},
                    ContinueCase{"AfterASpecialLevel", 9, 0, 10, {}},
                    ContinueCase{"LastLevelLeadsToTheFirst", 65, 0, 1, {}},
                    // A special level beyond the listed thresholds: the gate stays shut.
                    ContinueCase{"SpecialWithoutThreshold", 17, 60, 0, {20}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of eight levels, so that the one after the last would be a special level.
class ShortList : public LevelCompleteTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The content path has to point at the temporary folder before the base SetUp runs, because
    // that is where the level list is loaded; the test confirms it by asking for a MaxLevel of 8.
    void SetUp() override {
        _savedContent = engine::Application::contentPath;
        std::string pattern = (std::filesystem::temp_directory_path() / "popups_levels_XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's writable
        // buffer, and afterwards the pattern holds the path of the folder it made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        std::filesystem::create_directory(_dir / "Levels");
        // The files run from Level01.json to Level08.json. In the JSON text the doubled braces
        // come out as single ones, and only {0} is replaced by the id.
        for (int id = 1; id <= 8; ++id)
            std::ofstream(_dir / "Levels" / engine::Format("Level{0:00}.json", id))
                << engine::Format(R"({{"id": {0}, "levelName": "Game {0}"}})", id);
        engine::Application::contentPath = _dir.string();
        LevelCompleteTest::SetUp();
    }
    // Undone in reverse: the fixture is torn down while its content folder still exists, then the
    // shared path is put back, and only then is the folder deleted.
    void TearDown() override {
        LevelCompleteTest::TearDown();
        engine::Application::contentPath = _savedContent;
        std::filesystem::remove_all(_dir);
    }
    std::string _savedContent;
    std::filesystem::path _dir;
};

// Eight levels put the wrap right before a multiple of nine, so the gate of level 9 applies
// although no such level is listed: 16 + 3 = 19 leads home, 17 + 3 = 20 leads to level 1.
TEST_P(ShortList, TheLastLevelLeadsToTheFirstOnlyPastTheThresholdOfTheSpecialLevelAfterIt) {
    auto [otherStars, expectedNext] = GetParam();
    ASSERT_EQ(data->MaxLevel(), 8);
    GiveStars(otherStars, 8);
    Finish(8);
    // Zero stands for having no next level, which is the home case.
    EXPECT_EQ(data->GetLevel(popup->nextLevel()), expectedNext);
    Tap(popup->_continueButton.get());
    EXPECT_EQ(loads, std::vector<std::string>{expectedNext ? "Level1" : "Home"});
}

INSTANTIATE_TEST_SUITE_P(Stars, ShortList, testing::Values(std::pair{16, 0}, std::pair{17, 1}));

// With 3 + 3 = 6 stars the threshold of level 9 is out of reach. That only changes where continue
// leads: level 9 stays open, level 10 stays locked, and nothing is logged, since a threshold does
// exist.
TEST_F(LevelCompleteTest, AnUnreachedThresholdLeavesTheSpecialLevelItselfPlayableAndLogsAMissingOne) {
    GiveStars(3, 8);
    Finish(8);
    EXPECT_TRUE(Unlocked(9)) << "special levels are always open from the home screen";
    EXPECT_FALSE(Unlocked(10));
    ExpectNoLog("No star threshold");

    // With a single threshold, finishing 17 asks for the second special level's entry, which is
    // not there, and that is the case that gets logged.
    data->RequiredSpecials = {20};
    popup->Hide();
    Step();
    Finish(17);
    ExpectLog("No star threshold for the special level 18");
}

TEST_F(LevelCompleteTest, ShowsTheCaptureAndTheStarsOfTheVisit) {
    // Three before two matters: the third star was lit on the previous visit and has to be
    // switched off again, which a rising order would not show.
    for (int star : {1, 3, 2}) {
        Finish(3, star);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->_captureRawImage->texture, capture);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(popup->_stars[i]->activeSelf(), i < star) << "star " << i << " of " << star;
        popup->Hide();
        Step();
    }
}

TEST_F(LevelCompleteTest, ClosingForgetsTheLevelAndDestroysTheCapture) {
    Finish(2);
    // A weak pointer watches the texture without keeping it alive. Once the fixture's own pointer
    // is reset, the popup's side holds the only strong references, so expiry after closing means
    // that the popup and its image have both let go.
    std::weak_ptr<Texture2D> held = capture;
    // Usable only while the popup is open; after the hide the object behind it is gone, and the
    // test goes by the weak pointer instead.
    Texture2D* raw = capture.get();
    capture.reset();
    ASSERT_FALSE(held.expired()) << "the popup holds the capture while open";
    EXPECT_TRUE(raw->alive());
    popup->Hide();
    Step(2);
    EXPECT_EQ(popup->currentLevel(), nullptr);
    EXPECT_EQ(popup->_captureRawImage->texture, nullptr);
    EXPECT_TRUE(held.expired());
}

TEST_F(LevelCompleteTest, FiveStickersAndTheirFlightOnlyTheFirstTimeALevelEnds) {
    // The target of the flight, read before the popup opens so that later distances are measured
    // to one fixed point.
    engine::Vector3 barPos = popup->_stickerBar->position();
    Finish(1);
    EXPECT_EQ(data->CurrentSticker(), 5);
    UIMessage* message = popup->_messageUI.get();
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_EQ(message->_messageText->text, "+5");
    // Reads the text's position anew at each call, as it moves between the checks.
    auto distance = [&] { return (message->_messageText->transform()->position() - barPos).magnitude(); };
    const float start = distance();
    // Makes sure there is a real flight to measure: from a start of 100 units, the two percent
    // allowed below leaves 2.
    ASSERT_GT(start, 100.0f);
    StepSeconds(0.95);
    EXPECT_LT(distance(), start * 0.02f) << "the text lands on the sticker bar";
    // By now 1.15 seconds have been stepped since the start distance was taken, and the message
    // has hidden itself.
    StepSeconds(0.2);
    EXPECT_FALSE(message->gameObject()->activeSelf());
    popup->Hide();
    Step();

    // The same level again adds nothing, so the total stays at 5 and no message flies. Level 2
    // then brings it to 5 + 5 = 10.
    Finish(1);
    EXPECT_EQ(data->CurrentSticker(), 5);
    EXPECT_FALSE(message->gameObject()->activeSelf());
    popup->Hide();
    Step();
    // Another level's first end pays again.
    Finish(2);
    EXPECT_EQ(data->CurrentSticker(), 10);
}

struct ButtonCase {
    const char* name;
    // A pointer to member, so that one test body can reach a different button of the popup in each
    // case.
    engine::Ref<engine::Button> LevelCompletePopup::*button;
    std::string scene;  // "current", "next" or a scene name
    std::vector<nlohmann::json> events;
};

class ButtonTarget : public LevelCompleteTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTarget, EachButtonSendsItsEventsAndLoadsItsSceneThroughTheBetweenScreensHook) {
    const ButtonCase& c = GetParam();
    Finish(4);
    // Finishing a level may send events of its own; clearing here leaves only those of the press
    // to compare.
    fakes->analytics.calls.Clear();
    Tap((popup->*c.button).get());
    // Numbers start at 1 and the list at 0: for level 4 the current level is at index 3 and the
    // next one at index 4.
    std::string expected = c.scene == "current" ? "Level" + std::to_string(data->LevelConfigs()[3]->id)
                           : c.scene == "next"  ? "Level" + std::to_string(data->LevelConfigs()[4]->id)
                                                : c.scene;
    EXPECT_EQ(loads, std::vector<std::string>{expected});
    // "GameName" is the level's own name.
    std::string events = nlohmann::json(c.events).dump();
    // The search is case-sensitive, so the \"Level\" inside the button names is left alone. Each
    // pass starts from the beginning again, so a level name must not itself contain the
    // capitalised placeholder, or the loop would not end.
    for (auto at = events.find("LEVEL"); at != std::string::npos; at = events.find("LEVEL"))
        events.replace(at, 5, data->LevelConfigs()[3]->levelName);
    EXPECT_EQ(nlohmann::json(GameEvents()).dump(), events);
    EXPECT_EQ(game->CurrentState(), GameState::Start);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTarget,
    testing::Values(
        ButtonCase{
            "Continue", &LevelCompletePopup::_continueButton, "next", {Click("LevelCompletePopup_Continue")}},
        ButtonCase{"Replay",
                   &LevelCompletePopup::_replayButton,
                   "current",
                   {Click("LevelCompletePopup_Continue"), Event("Game_Replay", {{"GameName", "LEVEL"}})}},
        ButtonCase{"Home", &LevelCompletePopup::_homeButton, "Home", {Click("LevelCompletePopup_Home")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelCompleteTest, OnlyTheFirstOfTwoQuickPressesActs) {
    Finish(4);
    // Both presses land before the hide of the first has run.
    popup->_homeButton->onClick.Invoke();
    popup->_continueButton->onClick.Invoke();
    popup->_replayButton->onClick.Invoke();
    EXPECT_EQ(loads, std::vector<std::string>{"Home"});
    EXPECT_FALSE(popup->_continueButton->interactable);
    EXPECT_FALSE(popup->_replayButton->interactable);
    Step();
    // Opened again for the next visit, the buttons work again.
    Finish(5);
    EXPECT_TRUE(popup->_continueButton->interactable);
    Tap(popup->_replayButton.get());
    // The list grows over both visits: one load from the home button and one from this replay.
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(LevelCompleteTest, TheRemoteDelayHoldsTheBarBackForThreeRealSeconds) {
    // A resting place chosen by the test. Without the delay the popup must leave it untouched, and
    // with the delay it is where the bar has to come back to.
    popup->_bottomBar->SetAnchoredPosition({0, -400});
    Finish(2);
    EXPECT_FLOAT_EQ(popup->_bottomBar->anchoredPosition().y, -400) << "no delay by default";
    popup->Hide();
    Step();

    // The flag is stored first and the live control destroyed after it, so that the next use takes
    // the stored value instead of one already held.
    engine::SaveStore::Main().SetBool("RemoteVariable_is_delay_show_button_win_lose", true);
    engine::Object::DestroyImmediate(RemoteConfigControl::Instance()->gameObject());
    // With game time stopped, only a wait on real time can still bring the bar back.
    engine().SetTimeScale(0);
    Finish(3);
    EXPECT_EQ(popup->_bottomBar->anchoredPosition(), engine::Vector2(0, -150));
    // The bar is still held at 2.9 seconds and back in place by 3.6, which leaves room for the
    // three-second wait and a short move after it.
    StepSeconds(2.9);
    EXPECT_FLOAT_EQ(popup->_bottomBar->anchoredPosition().y, -150);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(popup->_bottomBar->anchoredPosition().y, -400);

    // Closed before the bar moves: the pending tween goes with it.
    popup->Hide();
    Step();
    Finish(4);
    popup->Hide();
    // Four seconds would be enough for the tween to finish, so a bar still at -150 shows that
    // closing has cancelled it.
    StepSeconds(4);
    EXPECT_FLOAT_EQ(popup->_bottomBar->anchoredPosition().y, -150);
}

TEST_F(LevelCompleteTest, AsksTheRatingPromptEachTimeItOpensAndCarriesOnWithoutOne) {
    Finish(2);  // no prompt in this scene
    ExpectNoErrors();
    popup->Hide();
    Step();

    // These hooks are static and outlive the test, so Reset at the end has to put them back for
    // the tests that follow.
    ReminderLinks::isUserOrganic = [] { return false; };
    ReminderLinks::ratingFilterOn = [] { return true; };
    // The prompt is due at the second counted call: the visit to level 3 counts 1 and shows
    // nothing, the visit to level 4 counts 2 and shows it. The first visit above was made without
    // a prompt and is not in the count.
    ReminderLinks::levelShowRate = [] { return 2LL; };
    auto* rate = engine::GameObject::Create("RatePopup")->AddComponent<KS::Rate::RateManager>();
    Step();
    Finish(3);
    EXPECT_EQ(KS::Rate::RateManager::CountCallRate(), 1);
    EXPECT_FALSE(rate->IsShow());
    popup->Hide();
    Step();
    Finish(4);
    EXPECT_EQ(KS::Rate::RateManager::CountCallRate(), 2);
    EXPECT_TRUE(rate->IsShow());
    ReminderLinks::Reset();
}

// Rendered headless to a picture file and read back: the widgets a player needs are where they should be.
TEST_F(LevelCompleteTest, RendersToAPictureWithTheCaptureTheStarsAndTheButtons) {
    // Two stars out of three, so that the picture holds both a lit place and an unlit one.
    Finish(4, 2);
    Step();
    const std::string path = dataDir + "/level_complete.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    std::shared_ptr<Texture2D> shot = Texture2D::Load(path);
    ASSERT_NE(shot, nullptr);
    auto* canvas = canvasRoot->gameObject()->GetComponent<engine::Canvas>();
    // At the widget's centre, or near its top left corner, clear of the label on a button.
    auto at = [&](engine::Component* c, bool corner = false) {
        engine::Vector3 corners[4];
        dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        // Corner 1 is the top left and corner 3 the bottom right, so the point lies a tenth of the
        // way along the diagonal: on a button of 200 by 100 it is 20 in from the left and 10 down
        // from the top.
        engine::Vector3 point =
            corner ? corners[1] + (corners[3] - corners[1]) * 0.1f : c->transform()->position();
        engine::Vector2 p = canvas->WorldToScreen(point);
        return shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Allows for small rendering differences: each colour channel may be off by up to 23, so 200
    // matches 223 but not 224. Alpha is not compared.
    auto near = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
    };
    EXPECT_TRUE(near(at(popup->_captureRawImage.get()), {200, 10, 10, 255})) << "the capture";
    EXPECT_TRUE(near(at(popup->_continueButton.get(), true),
                     engine::Color32::From(engine::Color(0.45f, 0.8f, 0.45f, 1))))
        << "the continue button";
    EXPECT_TRUE(near(at(popup->_homeButton.get(), true),
                     engine::Color32::From(engine::Color(0.45f, 0.65f, 0.95f, 1))));
    EXPECT_TRUE(near(at(popup->_replayButton.get(), true),
                     engine::Color32::From(engine::Color(0.98f, 0.7f, 0.35f, 1))));
    const engine::Color32 star = engine::Color32::From(engine::Color(1.0f, 0.82f, 0.2f, 1));
    EXPECT_TRUE(near(at(popup->_stars[0]->transform()), star));
    EXPECT_TRUE(near(at(popup->_stars[1]->transform()), star));
    EXPECT_FALSE(near(at(popup->_stars[2]->transform()), star)) << "two stars of three";
}

}  // namespace
