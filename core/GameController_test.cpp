/*
 * Plays whole visits of a level: a scene is loaded, frames are stepped, a finger touches the
 * screen, and the tests read what the game controller did to the level, the panel, the saved data
 * and the recorded service calls. A counting level takes the mini-game's place and notes its
 * hooks. The usual order is load, first touch, win or skip, then stepping until the result popup
 * opens. The game state outlives a scene, so loops that load a level in each round end by setting
 * it back to Start, from which a first touch can start the next one.
 */
#include "core/GameController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/AudioController.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Counts what the game controller asks of the level.
class CountingLevel : public LevelController {
public:
    void StartLevel() override { ++started; }
    void CompleteLevel() override {
        // The base switches on _completeVfx when a scene has set it. No test here does, so the
        // call shows nothing, but it keeps the rule that overrides of this hook call the base.
        LevelController::CompleteLevel();
        ++completed;
        completedAt = Time::frameCount();
    }
    void SkipLevel() override {
        ++skipped;
        skippedAt = Time::frameCount();
    }
    int started = 0, completed = 0, skipped = 0;
    long long completedAt = -1, skippedAt = -1;
};

class LevelFlow : public testing_support::LevelFixture {
protected:
    // Builds the standard level scene plus a counting level. Tests that need a capture point, a
    // delay or a piece to pick up pass their own builder to LoadLevel instead.
    bool Load(int levelId = 1) {
        return LoadLevel(levelId, [] {
            LevelScene::Create();
            GameObject::Create("Level")->AddComponent<CountingLevel>();
        });
    }
    // Looked up on each call because every load brings a new counting level with its counts back
    // at 0; a pointer kept from before a load would be stale.
    CountingLevel* counting() const { return FindObjectOfType<CountingLevel>(); }
    float SfxDecibels() {
        // A value that no test expects, so a failed read can't be mistaken for a real volume.
        float db = 12345;
        EXPECT_TRUE(AudioController::Instance()->_audioMixer->GetFloat("SFXVolume", db));
        return db;
    }
    // Having no touch controller counts as touch being off; the null check must come first.
    bool TouchOn() const { return TouchController::current() && TouchController::current()->enabled(); }
    // The analytics event calls (name, parameter list) in order.
    std::vector<json> Events() const { return fakes->analytics.calls.Args("LogEvent"); }
    json Event(const std::string& name) const {
        for (const json& e : Events())
            if (e[0] == name) return e;
        return json();
    }
    // What the end sequence opened the level-complete popup with.
    std::shared_ptr<Texture2D> ResultTexture() { return panel()->_completePopup->_captureRawImage->texture; }
    // Counts the star objects that are switched on; an empty slot adds 0. A win gives 3, a skip 1.
    int ResultStar() {
        int shown = 0;
        for (auto& star : panel()->_completePopup->_stars) shown += star && star->activeSelf();
        return shown;
    }
};

TEST_F(LevelFlow, TheFirstTouchStartsTheLevelOnceFromNoneOrStart) {
    for (GameState initial : {GameState::None, GameState::Start}) {
        SCOPED_TRACE(static_cast<int>(initial));
        // UpdateState logs an error and changes nothing when given the state it already has, hence
        // the check. The second round finds Start already set by the last line of the first.
        if (state() != initial) gameManager->UpdateState(initial);
        ASSERT_TRUE(Load());
        Step(5);
        EXPECT_EQ(counting()->started, 0) << "nothing starts before a touch";
        EXPECT_EQ(state(), initial);

        finger.PressScreen({540, 960});
        // Checked while the finger is still down: the press alone starts the level, without
        // waiting for the release.
        EXPECT_EQ(state(), GameState::Playing);
        EXPECT_EQ(counting()->started, 1);
        EXPECT_EQ(game()->CurrentStar(), 3);
        finger.Release();
        finger.Tap(Vector2{0, 0});
        EXPECT_EQ(counting()->started, 1) << "later touches start nothing";
        gameManager->UpdateState(GameState::Start);  // what the scene loader does for the next level
    }
}

TEST_F(LevelFlow, StartSendsTheCountedPlayInFourEventsAndAProgression) {
    ASSERT_TRUE(Load(3));
    const std::string name = data->CurrentGame()->levelName;
    // No touch has happened yet, so the time is put on the panel at load: 180 s reads as 03:00.
    EXPECT_EQ(panel()->_timeText->text, "03:00");
    std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 4u);
    // The same count goes into both parameter lists, and each event is sent twice with equal
    // parameters, the second time with _1 added to its name. The level id travels as the text "3"
    // here but as the number 3 in the progression event.
    const json gameParams = json::array({json::array({"GameName", name}), json::array({"RetryCount", 1})});
    const json level = json::array({json::array({"Level", "3"}), json::array({"RetryCount", 1})});
    EXPECT_EQ(events[0], json::array({"Game_Start", gameParams}));
    EXPECT_EQ(events[1], json::array({"Game_Start_1", gameParams}));
    EXPECT_EQ(events[2], json::array({"Level_Start", level}));
    EXPECT_EQ(events[3], json::array({"Level_Start_1", level}));
    EXPECT_EQ(fakes->gameAnalytics.calls.Args("AddProgressionEvent"),
              std::vector<json>{json::array({"Start", name, 3, 1})});
    EXPECT_EQ(fakes->mediation.calls.Count("HideMRec"), 1);

    // The next visit of the same level counts again.
    ASSERT_TRUE(Load(3));
    // The record was not cleared between the loads, so the last entry is the one that belongs to
    // the second visit.
    EXPECT_EQ(Events().back(), json::array({"Level_Start_1", json::array({json::array({"Level", "3"}),
                                                                          json::array({"RetryCount", 2})})}));
    EXPECT_EQ(game()->RetryCount(), 2);
}

TEST_F(LevelFlow, PauseAndResumeFollowTheGameStateAndRestoreTheNotedEffectsLevel) {
    ASSERT_TRUE(Load());
    data->SaveSound(0.5f);
    const float noted = SfxDecibels();
    // The saved volume is linear while the mixer works in decibels: 20 · log10(0.5) = -6.0206.
    ASSERT_NEAR(noted, -6.0206f, 1e-3f);
    FirstTouch();

    struct Case {
        const char* name;
        bool levelPausedItsEffects;  // a mini-game muted them itself before the pause
    };
    for (Case c : {Case{"plain pause", false}, Case{"second pause in a row", true}}) {
        SCOPED_TRACE(c.name);
        // In the second round the effects are already muted when the pause arrives. A pause that
        // noted the level it found would note the muted one, and the resume would then bring back
        // silence instead of -6.02 dB.
        if (c.levelPausedItsEffects) AudioController::Instance()->PauseSFX();
        gameManager->UpdateState(GameState::Pausing);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(SfxDecibels(), AudioController::kMutedDecibels);
        EXPECT_FALSE(TouchOn());
        gameManager->UpdateState(GameState::Playing);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_NEAR(SfxDecibels(), noted, 1e-3f);
        EXPECT_TRUE(TouchOn());
    }
    EXPECT_EQ(counting()->started, 1) << "coming back from a pause is not a new start";

    // The finish state also brings the effects back.
    gameManager->UpdateState(GameState::Pausing);
    // Goes from Pausing to Finish without passing through Playing, so the time scale and the
    // effects have to be restored by the finish itself.
    gameManager->UpdateState(GameState::Finish);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(SfxDecibels(), noted, 1e-3f);
}

// A resume normally switches touch back on, as the pause test shows. Once the level has ended it
// must restore only the time scale, or the finished level could be played on behind its result.
TEST_F(LevelFlow, AResumeAfterTheWinLeavesTouchOffUntilTheNextLevel) {
    ASSERT_TRUE(Load());
    FirstTouch();
    game()->GameWin();
    gameManager->UpdateState(GameState::Pausing);
    gameManager->UpdateState(GameState::Playing);
    EXPECT_FALSE(TouchOn());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The next level scene brings its own touch facility, switched on.
    gameManager->UpdateState(GameState::Start);
    ASSERT_TRUE(Load(2));
    EXPECT_TRUE(TouchOn());
}

TEST_F(LevelFlow, TheWinRunsOnceWithItsEventsInOrder) {
    ASSERT_TRUE(Load(2));
    const std::string name = data->CurrentGame()->levelName;
    FirstTouch();
    StepSeconds(2.0);
    fakes->analytics.calls.Clear();
    game()->GameWin();
    // The second win and the skip come after the level has ended, so neither may add an event,
    // change the stars or set the skipped flag.
    game()->GameWin();
    game()->GameSkip();

    std::vector<json> events = Events();
    ASSERT_EQ(events.size(), 4u);
    std::vector<std::string> names;
    for (const json& e : events) names.push_back(e[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"Game_Completed", "Game_Completed_1", "Level_Completed",
                                               "Level_Completed_1"}));
    // An entry is [name, parameter list] and a parameter is [key, value], so events[0][1][1][1]
    // reads the value of the first event's second parameter, the play time.
    EXPECT_EQ(events[0][1], events[1][1]);
    EXPECT_EQ(events[2][1], events[3][1]);
    EXPECT_EQ(events[0][1][0], json::array({"GameName", name}));
    EXPECT_EQ(events[2][1][0], json::array({"Level", "2"}));
    EXPECT_EQ(events[0][1][2], json::array({"RetryCount", 1}));
    // Play time from the first touch's frame to the win: the release frame and two seconds of frames.
    double playTime = events[0][1][1][1].get<double>();
    EXPECT_EQ(events[0][1][1][0], "PlayTime");
    EXPECT_NEAR(playTime, 2.0 + 2 * testing_support::kFrameTime, 1e-3);

    auto progress = fakes->gameAnalytics.calls.Args("AddProgressionEvent");
    // Only the analytics record was cleared after the first touch, so entry 0 is still the Start
    // progression sent at load and entry 1 is the win.
    ASSERT_EQ(progress.size(), 2u);
    // Compared with the exact number taken from the analytics event: both services get one
    // measured play time, not two separate readings.
    EXPECT_EQ(progress[1], json::array({"Complete", name, 2, 1, playTime}));
    EXPECT_TRUE(fakes->attribution.calls.Args("SendEvent").empty()) << "level 2 passes no milestone";

    EXPECT_TRUE(game()->IsFinished());
    EXPECT_FALSE(TouchOn());
    int star = 0;
    // IsLevelUnlocked hands back the saved stars through its second argument. It starts at 0, so a
    // value that was not filled in can't pass for 3.
    ASSERT_TRUE(data->IsLevelUnlocked(data->CurrentGame(), star));
    EXPECT_EQ(star, 3);
    EXPECT_EQ(game()->CurrentStar(), 3) << "a skip after the win changes nothing";
    EXPECT_FALSE(game()->IsSkipped());
}

TEST_F(LevelFlow, EveryFifthAndTheLastLevelReportTheirPass) {
    struct Case {
        int level;
        bool reported;
    };
    // 5, 10 and 65 divide by five and are reported, 9 and 64 don't and are not. 65 meets both
    // rules of the test's name, as the last level and as a multiple of five.
    for (Case c : {Case{5, true}, Case{9, false}, Case{10, true}, Case{64, false}, Case{65, true}}) {
        SCOPED_TRACE(c.level);
        fakes->attribution.calls.Clear();
        ASSERT_TRUE(Load(c.level));
        FirstTouch();
        game()->GameWin();
        auto sent = fakes->attribution.calls.Args("SendEvent");
        if (c.reported)
            EXPECT_EQ(sent, std::vector<json>{
                                json::array({"pass_level_" + std::to_string(c.level), json::object()})});
        else
            EXPECT_TRUE(sent.empty());
        gameManager->UpdateState(GameState::Start);
    }
}

TEST_F(LevelFlow, AWinSavesThreeStarsAndASkipOne) {
    struct Case {
        bool skip;
        int stars;
    };
    for (Case c : {Case{false, 3}, Case{true, 1}}) {
        SCOPED_TRACE(c.skip);
        // The skip and the win use different levels, so the single star is not read from a level
        // that already has three saved.
        ASSERT_TRUE(Load(c.skip ? 4 : 3));
        FirstTouch();
        if (c.skip)
            game()->GameSkip();
        else
            game()->GameWin();
        int star = 0;
        ASSERT_TRUE(data->IsLevelUnlocked(data->CurrentGame(), star));
        EXPECT_EQ(star, c.stars);
        EXPECT_EQ(game()->CurrentStar(), c.stars);
        ASSERT_TRUE(StepUntilResult());
        EXPECT_EQ(ResultStar(), c.stars);
        gameManager->UpdateState(GameState::Start);
    }
}

TEST_F(LevelFlow, TheEndSequenceFadesTheButtonsCompletesAndCapturesASquareOfTheScreen) {
    ASSERT_TRUE(Load());
    FirstTouch();
    game()->GameWin();
    CanvasGroup* buttons = panel()->_buttonsGroup;
    EXPECT_FALSE(buttons->interactable) << "locked at once";
    long long winFrame = Time::frameCount();
    // The level is not completed at 0.45 s but is at 0.55 s: the buttons take about half a second
    // to fade, and the completion hook runs after that.
    StepSeconds(0.45, true);
    EXPECT_EQ(counting()->completed, 0);
    StepSeconds(0.1, true);
    EXPECT_EQ(counting()->completed, 1);
    EXPECT_NEAR(buttons->alpha, 0.0f, 1e-4f);
    EXPECT_EQ(counting()->skipped, 0);
    // 0.45 + 0.1 + 1.4 = 1.95 s since the win, just short of the 0.5 s fade plus the 1.5 s wait,
    // so the popup must still be closed here and open at about 2.0 s.
    StepSeconds(1.4, true);
    EXPECT_FALSE(panel()->_completePopup->gameObject()->activeSelf()) << "waits 1.5 s after completing";
    ASSERT_TRUE(StepUntilResult(30));
    EXPECT_NEAR((Time::frameCount() - winFrame) * testing_support::kFrameTime, 2.0, 0.1);

    std::shared_ptr<Texture2D> texture = ResultTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), Screen::width());
    // The height is compared with the screen's width as well, since the picture is a square as
    // wide as the screen: 1080 × 1080 out of 1080 × 1920.
    EXPECT_EQ(texture->height(), Screen::width());
    EXPECT_EQ(texture->GetPixel32(540, 540).a, 255) << "the middle of the screen was read";
    EXPECT_EQ(panel()->_completePopup->currentLevel(), data->CurrentGame());
    EXPECT_EQ(ResultStar(), 3);
}

TEST_F(LevelFlow, ASkipGoesStraightFromTheSkipHookToTheCapture) {
    ASSERT_TRUE(Load());
    FirstTouch();
    game()->GameSkip();
    // Stepping stops on the very frame in which the skip hook ran. The checks that follow rely on
    // this: one more frame would let a popup that opens late pass as well. The scene delay is 0
    // here.
    ASSERT_TRUE(StepUntil([&] { return counting()->skipped == 1; }, 60));
    // The frame that ran the skip hook has also captured the screen and opened the popup.
    EXPECT_TRUE(panel()->_completePopup->gameObject()->activeSelf());
    EXPECT_TRUE(ResultTexture());
    EXPECT_EQ(counting()->completed, 0);
    EXPECT_EQ(counting()->skipped, 1);

    EXPECT_TRUE(game()->IsSkipped());
}

TEST_F(LevelFlow, TheCaptureFollowsTheCapturePointAndNeverReadsOffTheScreen) {
    // Screen 1080 × 1920 at 100 pixels per world unit: world y 0 is screen row 960. The half-pixel
    // offsets keep the centre rows clear of rounding.
    struct Case {
        const char* name;
        bool hasPoint;
        float worldY;
        int firstOpaqueRow, lastOpaqueRow;  // the rows of the square that show the screen
    };
    // Row r of the picture is screen row centre - 540 + r, and the screen has rows 0 to 1919. Near
    // the top edge the square starts at row 1320, so 1920 - 1320 = 600 rows show the screen, 0 to
    // 599. With a start at -781 the first 781 rows lie off the screen, which leaves 781 to 1079. A
    // pair of -1 means that no row shows it.
    const Case cases[] = {
        {"no point: the middle", false, 0, 0, 1079},     {"inside, off centre", true, 2.005f, 0, 1079},
        {"near the top edge", true, 9.005f, 0, 599},      // centre 1860: rows 1320..2399
        {"below the bottom", true, -12.005f, 781, 1079},  // centre -241: rows -781..298
        {"wholly below", true, -30.005f, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadLevel(1, [&c] {
            auto m = LevelScene::Create();
            if (c.hasPoint) {
                auto* point = GameObject::Create("CapturePoint");
                // The picture spans the whole width of the screen, so only the point's y moves it;
                // the x of 3 has no effect.
                point->transform()->SetPosition({3, c.worldY, 0});
                m.gameController->_capturePoint = point->transform();
            }
            GameObject::Create("Level")->AddComponent<CountingLevel>();
        }));
        FirstTouch();
        game()->GameWin();
        ASSERT_TRUE(StepUntilResult());
        std::shared_ptr<Texture2D> texture = ResultTexture();
        ASSERT_TRUE(texture);
        ASSERT_EQ(texture->width(), 1080);
        ASSERT_EQ(texture->height(), 1080);
        // One pixel in column 10 is read for each row: 255 where the screen was captured, 0 where
        // the square hangs over its edge. Both markers stay at -1 when no row is opaque.
        int first = -1, last = -1;
        for (int row = 0; row < 1080; ++row) {
            uint8_t a = texture->GetPixel32(10, row).a;
            EXPECT_TRUE(a == 0 || a == 255) << "row " << row;
            if (a == 255) {
                if (first < 0) first = row;
                last = row;
            }
        }
        EXPECT_EQ(first, c.firstOpaqueRow == 1080 ? -1 : c.firstOpaqueRow);
        EXPECT_EQ(last, c.lastOpaqueRow);
        gameManager->UpdateState(GameState::Start);
    }
}

TEST_F(LevelFlow, TheCompletePopupWaitsTheSceneDelay) {
    ASSERT_TRUE(LoadLevel(1, [] {
        auto m = LevelScene::Create();
        m.gameController->_delayTimeShowComplete = 1.0f;
        GameObject::Create("Level")->AddComponent<CountingLevel>();
    }));
    FirstTouch();
    game()->GameSkip();
    // The popup is due at about 1.5 s, half a second for the fading buttons plus the scene's delay
    // of 1 s. It is therefore still closed after 1.4 s and open after 1.6 s.
    StepSeconds(1.4, true);
    EXPECT_FALSE(panel()->_completePopup->gameObject()->activeSelf());
    StepSeconds(0.2, true);
    EXPECT_TRUE(panel()->_completePopup->gameObject()->activeSelf());
}

TEST_F(LevelFlow, AWinReleasesWhatTheFingerHolds) {
    FingerSelectable* piece = nullptr;
    ASSERT_TRUE(LoadLevel(1, [&piece] {
        LevelScene::Create();
        GameObject::Create("Level")->AddComponent<CountingLevel>();
        auto* go = GameObject::Create("Piece");
        go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        piece = go->AddComponent<FingerSelectable>();
    }));
    // This press is also the level's first touch: it starts play and picks up the piece, whose 2 ×
    // 2 collider is centred on the pressed point.
    finger.Press(Vector2{0, 0});
    finger.Hold(2);
    ASSERT_TRUE(piece->IsSelected());
    game()->GameWin();
    // The finger is still down, so the piece can only have been let go by the win and not by a
    // release.
    EXPECT_FALSE(piece->IsSelected());
    finger.Release();
    finger.Press(Vector2{0, 0});
    EXPECT_FALSE(piece->IsSelected()) << "nothing is picked up after the win";
}

TEST_F(LevelFlow, TheFirstTouchOnTheBackButtonStartsTheLevelThenOpensThePause) {
    ASSERT_TRUE(Load());
    Button* back = panel()->_backButton;
    // The finger presses in screen pixels, so the button's place on its canvas is converted first.
    finger.PressScreen(back->GetComponentInParent<Canvas>()->WorldToScreen(back->transform()->position()));
    EXPECT_EQ(counting()->started, 1);
    // The press counts as the level's first touch, but a button acts on the release, so the popup
    // is still closed.
    EXPECT_FALSE(panel()->_pausePopup->gameObject()->activeSelf());
    finger.Release();
    Step();
    EXPECT_TRUE(panel()->_pausePopup->gameObject()->activeSelf());
    EXPECT_EQ(
        fakes->analytics.calls.Args("LogEvent").back(),
        json::array({"Button_Click", json::array({json::array({"ButtonName", "GameplayPanel_Back"})})}));
}

TEST_F(LevelFlow, TheSkipButtonOpensItsPopupAndAnUnavailableAdvertLeavesTheHintUnpaid) {
    ASSERT_TRUE(Load(2));
    const std::string name = data->CurrentGame()->levelName;
    FirstTouch();
    TapUI(panel()->_nextButton.get());
    Step();
    EXPECT_TRUE(panel()->_skipLevelPopup->gameObject()->activeSelf());
    EXPECT_EQ(
        Events().back(),
        json::array({"Button_Click", json::array({json::array({"ButtonName", "GameplayPanel_Skip"})})}));

    panel()->_skipLevelPopup->Hide();
    Step();

    // The advertising network has not started: no advert is ready.
    fakes->analytics.calls.Clear();
    TapUI(panel()->_hintButton.get());
    Step(3);
    std::vector<json> events = Events();
    // At least two, because the frames after the tap may log more. The click and the use of the
    // hint are logged although no advert can be shown; only the hint itself is withheld.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], json::array({"Button_Click",
                                      json::array({json::array({"ButtonName", "GameplayPanel_Hint"})})}));
    EXPECT_EQ(events[1], json::array({"Use_Hint", json::array({json::array({"GameName", name})})}));
    EXPECT_FALSE(panel()->_hintPopup->gameObject()->activeSelf());
    EXPECT_FALSE(panel()->isHinted());
}

TEST_F(LevelFlow, AHintPaidOnceOpensFreelyForTheRestOfTheVisitOnly) {
    ads->_typeAds = AdsManager::Rewarded;
    ads->Init();
    const std::string unit = AdsManager::RewardedAdUnitId();
    ASSERT_TRUE(StepUntil([&] { return fakes->mediation.IsRewardedAdReady(unit); }, 120));
    // Made outside the scene so that the test can compare the button's picture with this very
    // sprite once the hint is paid.
    auto free = std::make_shared<Sprite>();
    ASSERT_TRUE(LoadLevel(2, [free] {
        auto m = LevelScene::Create();
        m.gameplayPanel->_hintNoAdsSprite = free;
        GameObject::Create("Level")->AddComponent<CountingLevel>();
    }));
    FirstTouch();

    TapUI(panel()->_hintButton.get());
    Step(3);
    EXPECT_EQ(fakes->mediation.calls.Last("ShowRewardedAd")->args,
              json::array({unit, "gameplay_click_hint"}));
    EXPECT_TRUE(panel()->isHinted());
    EXPECT_TRUE(panel()->_hintPopup->gameObject()->activeSelf());
    EXPECT_EQ(panel()->_hintButton->GetComponent<Image>()->sprite, free);

    panel()->_hintPopup->Hide();
    Step();
    // Counted before the second tap, so the later checks measure only what that tap and the next
    // visit add.
    int shows = fakes->mediation.calls.Count("ShowRewardedAd");
    TapUI(panel()->_hintButton.get());
    Step();
    EXPECT_TRUE(panel()->_hintPopup->gameObject()->activeSelf());
    EXPECT_EQ(fakes->mediation.calls.Count("ShowRewardedAd"), shows) << "no second advert in this visit";

    gameManager->UpdateState(GameState::Start);
    // The first advert has been used up, so the next one has to be ready before the new visit taps
    // the hint; without it the tap would show none and the count would not rise.
    ASSERT_TRUE(StepUntil([&] { return fakes->mediation.IsRewardedAdReady(unit); }, 300));
    ASSERT_TRUE(Load(2));
    FirstTouch();
    EXPECT_FALSE(panel()->isHinted());
    TapUI(panel()->_hintButton.get());
    Step(3);
    EXPECT_EQ(fakes->mediation.calls.Count("ShowRewardedAd"), shows + 1) << "the next visit pays again";
}

TEST_F(LevelFlow, TheTimeTextShowsMinutesAndSecondsWithoutHours) {
    ASSERT_TRUE(Load());
    struct Case {
        float seconds;
        const char* text;
    };
    // Whole hours are dropped and part seconds cut off, not rounded: 3725 s is 1 h 2 min 5 s and
    // reads 02:05, 3600 s reads 00:00 and 59.9 s reads 00:59.
    for (Case c : {Case{180, "03:00"}, Case{75, "01:15"}, Case{3600, "00:00"}, Case{59.9f, "00:59"},
                   Case{3725, "02:05"}, Case{0, "00:00"}}) {
        panel()->UpdateTimeRemaining(c.seconds);
        EXPECT_EQ(panel()->_timeText->text, c.text) << c.seconds;
    }
}

}  // namespace
