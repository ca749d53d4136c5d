// The home screen and the paged selector: pages and cards for the level list, stars and locks, the
// special cards' thresholds, what a card tap does, and the scroll position kept between visits.
#include "ui/HomePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/SceneLoaderManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/LevelCardWidgets.h"
#include "ui/PopupLinks.h"
#include "ui/PopupSetup.h"
#include "ui/PopupsFixture.h"
#include "ui/SettingPopup.h"
#include "ui/UISpecialLevel.h"
#include "ui/UnlockLevelPopup.h"
#include "ui/UnlockNormalLevelPopup.h"

namespace {

using engine::Vector2;
using json = nlohmann::json;

// The popups fixture on a level list of `LevelCount()` records (0: the game's own 65).
class LevelListFixture : public PopupsFixture {
protected:
    virtual int LevelCount() const { return 0; }
    // Writes one small JSON record per level into a temporary folder and switches the content path
    // to it before the base SetUp runs, so the level data is read from there. With a count of 0
    // the path stays as it is.
    void SetUp() override {
        if (int n = LevelCount()) {
            _savedContent = engine::Application::contentPath;
            std::string pattern = (std::filesystem::temp_directory_path() / "home_levels_XXXXXX").string();
            // mkdtemp replaces the X's in place, so the string must be writable and holds the real
            // folder name afterwards. On failure the test stops here with _dir still empty, and
            // TearDown has nothing to remove.
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            _dir = pattern;
            std::filesystem::create_directory(_dir / "Levels");
            // The file name is padded to three digits and the doubled braces print as single ones:
            // id 7 gives Level007.json with the name "Game 7" and the capture "Level7_capture".
            for (int id = 1; id <= n; ++id)
                std::ofstream(_dir / "Levels" / engine::Format("Level{0:000}.json", id)) << engine::Format(
                    R"({{"id": {0}, "levelName": "Game {0}", "capture": "Level{0}_capture"}})", id);
            // The switched path replaces the whole content folder, so this file has to be brought
            // along with the levels.
            std::filesystem::copy_file(std::filesystem::path(_savedContent) / "RemoteDefaults.json",
                                       _dir / "RemoteDefaults.json");
            engine::Application::contentPath = _dir.string();
        }
        PopupsFixture::SetUp();
    }
    // The base is torn down first, while the folder still exists. The content path is global, so
    // it is put back for the tests that follow; an empty _dir means it was not switched.
    void TearDown() override {
        PopupsFixture::TearDown();
        if (!_dir.empty()) {
            engine::Application::contentPath = _savedContent;
            std::filesystem::remove_all(_dir);
        }
    }
    std::string _savedContent;
    std::filesystem::path _dir;
};

class HomeTest : public LevelListFixture {
protected:
    // Creates the home screen with its two popups and steps until the cards are in and the scroll
    // has settled. Tests that need other saved data or another start position must set them before
    // this call.
    void Build(bool immediately = true) {
        setting = PopupSetup::CreateSettingPopup(canvasRoot);
        unlock = PopupSetup::CreateUnlockNormalLevelPopup(canvasRoot);
        home = LevelCardWidgets::CreateHomePanel(canvasRoot, setting, unlock);
        // The panel is created last because it takes both popups, then moved to the first place
        // among its siblings so that the popups lie over it.
        home->transform()->SetAsFirstSibling();
        // IEStart reads this flag after its waits, so setting it straight after creation is early
        // enough.
        home->_immediately = immediately;
        ASSERT_TRUE(StepUntil([&] { return home->isReady(); }, 600));
        Step();
        // Forgets the events sent during the build, so a test compares just those its own actions
        // cause.
        fakes->analytics.calls.Clear();
    }
    // Finds the card by the level it shows, not by its place in the list, so a card bound to the
    // wrong level is not mistaken for the right one. Gives null if no card shows it; a number
    // outside the list makes at() throw.
    UILevelNew* Card(int number) {
        for (auto& card : home->levels())
            if (card && card->config() == data->LevelConfigs().at(number - 1).get()) return card.get();
        return nullptr;
    }
    // Scrolls so that the card's centre is as close to the view's centre as the scroll allows.
    void ScrollTo(engine::Component* card) {
        // Corners 0 and 2 lie opposite each other, so the mean of their heights is the middle.
        auto centreY = [](engine::Component* c) {
            engine::Vector3 k[4];
            dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(k);
            return (k[0].y + k[2].y) * 0.5f;
        };
        ScrollViewCustom* scroll = home->_scrollRect.get();
        float best = 1, bestGap = 1e9f;
        // Tries 101 positions in steps of 0.01 and measures the real gap each time, which avoids
        // repeating the layout's arithmetic here. Near either end of the list the centres cannot
        // meet, so the smallest gap wins.
        for (int i = 0; i <= 100; ++i) {
            scroll->SetVerticalNormalizedPosition(i / 100.0f);
            float gap = std::abs(centreY(card) - centreY(scroll));
            if (gap < bestGap) bestGap = gap, best = i / 100.0f;
        }
        scroll->SetVerticalNormalizedPosition(best);
        // The frame lets LateUpdate draw the pictures that have come into view.
        Step();
    }
    // Scrolls first because the tap needs the card on screen, then picks the button that is active
    // for the card's state: play when open, unlock when locked.
    void TapCard(int number) {
        UILevelNew* card = Card(number);
        ASSERT_NE(card, nullptr) << "level " << number;
        ScrollTo(card);
        Tap(card->isUnlocked() ? card->_playButton.get() : card->_unlockButton.get());
    }
    std::string SceneOf(int number) { return "Level" + std::to_string(data->LevelConfigs()[number - 1]->id); }
    // Reads the flag that BasePopup's Activate and Deactivate set, so a popup whose delayed call
    // has not run yet still counts as closed.
    bool IsOpen(BasePopup* popup) { return popup->gameObject()->activeSelf(); }

    SettingPopup* setting = nullptr;
    UnlockNormalLevelPopup* unlock = nullptr;
    HomePanel* home = nullptr;
};

struct PagesCase {
    int levels;
    int pages;
    // Level numbers, in rising order; the last one picks the card that lastSpecialRequired is
    // compared with.
    std::vector<int> specials;
    int lastSpecialRequired;  // the star total the last special card shows
    // 800 when the last page is full and BuildPages sets it; otherwise the layout's own value,
    // 240.
    float bottomPadding;
};

class HomePages : public HomeTest, public testing::WithParamInterface<PagesCase> {
protected:
    // SetUp calls this, so each case gets a level list of its own size before anything is built.
    int LevelCount() const override { return GetParam().levels; }
};

// Checks one list size from three sides: the pages under the content, the cards in level order
// with their subscriptions, and the special cards with their thresholds.
TEST_P(HomePages, NineCardsAPageTheNinthSpecialAndTheRestOfTheLastPageHidden) {
    const PagesCase& c = GetParam();
    Build();
    ASSERT_EQ(data->MaxLevel(), c.levels);
    auto* content = home->_contentRect.get();
    // Asserted and not just expected, because the loop below indexes the children by page.
    ASSERT_EQ(content->childCount(), c.pages);
    EXPECT_EQ(content->gameObject()->GetComponent<engine::VerticalLayoutGroup>()->padding.bottom,
              c.bottomPadding);

    // Every level has one card, in order, subscribed: the last partial page's cards too.
    ASSERT_EQ(home->levels().size(), static_cast<size_t>(c.levels));
    for (int number = 1; number <= c.levels; ++number) {
        UILevelNew* card = home->levels()[number - 1].get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->config(), data->LevelConfigs()[number - 1].get());
        EXPECT_EQ(card->_levelText->text, engine::Format("{0:00}", number));
        // Levels 1 to 9 belong to child 0 and level 10 begins child 1: (10 - 1) / 9 = 1.
        EXPECT_EQ(card->transform()->parent(), content->children()[(number - 1) / 9]);
        EXPECT_FALSE(card->onSelected.empty()) << "level " << number;
    }
    int hidden = 0;
    // The true argument brings in inactive cards as well; without it the hidden ones could not be
    // counted.
    for (auto* card : content->gameObject()->GetComponentsInChildren<UILevelNew>(true))
        if (!card->gameObject()->activeSelf()) ++hidden;
    // With 65 levels, 8 * 9 - 65 = 7 cards are left over.
    EXPECT_EQ(hidden, c.pages * 9 - c.levels);

    std::vector<int> specials;
    for (auto& [level, card] : home->specialLevelUIs()) {
        specials.push_back(data->GetLevel(level));
        EXPECT_TRUE(card->IsSpecial());
        EXPECT_EQ(card->_requiredAmountText->text, engine::Format("{0}    to unlock", card->RequiredAmount));
    }
    // The map is ordered by level address, which says nothing about level number, so the numbers
    // are sorted before the comparison.
    std::sort(specials.begin(), specials.end());
    EXPECT_EQ(specials, c.specials);
    // Needs at least one special level in the case, so a list shorter than nine levels cannot be
    // used here.
    const LevelSO* last = data->LevelConfigs()[c.specials.back() - 1].get();
    EXPECT_EQ(home->specialLevelUIs().at(last)->RequiredAmount, c.lastSpecialRequired);
    EXPECT_EQ(home->specialLevelUIs().at(data->LevelConfigs()[8].get())->RequiredAmount, 20);
    ExpectNoErrors();
}

// The sizes cover a partial last page with two cards (65) and with one (10), and full last pages
// (63 and 18), where the padding and the last threshold differ.
INSTANTIATE_TEST_SUITE_P(Levels, HomePages,
                         testing::Values(
                             // The game's list: seven full pages, then 64 and 65 with seven hidden cards.
                             PagesCase{65, 8, {9, 18, 27, 36, 45, 54, 63}, 155, 240},
                             // The last level is special: it reads the threshold of the page after its own.
                             PagesCase{63, 7, {9, 18, 27, 36, 45, 54, 63}, 178, 800},
                             PagesCase{18, 2, {9, 18}, 65, 800}, PagesCase{10, 2, {9}, 20, 240}),
                         [](const auto& info) { return std::to_string(info.param.levels); });

// With two thresholds given, levels 9 and 18 have one and the special levels from 27 on have none.
// Those must show 0 and an empty text, log an error and leave the rest of the build untouched.
TEST_F(HomeTest, ASpecialCardBeyondTheThresholdListSaysSoAndShowsNoTotal) {
    // Changed before Build, because the cards take their thresholds while the pages are built.
    data->RequiredSpecials = {20, 43};
    Build();
    auto required = [&](int number) {
        return home->specialLevelUIs().at(data->LevelConfigs()[number - 1].get());
    };
    EXPECT_EQ(required(18)->RequiredAmount, 43);
    EXPECT_EQ(required(27)->RequiredAmount, 0);
    EXPECT_EQ(required(27)->_requiredAmountText->text, "");
    // Levels 27 and 63 are the first and the last of the five without a threshold.
    ExpectLog("No star threshold for the special level 27");
    ExpectLog("No star threshold for the special level 63");
    EXPECT_EQ(home->levels().size(), 65u) << "the rest of the screen is built";
}

// Saves three stars for level 1 and one for level 2, then compares the cards with the saved
// progress, including levels that were not touched.
TEST_F(HomeTest, CardsShowBestStarsAndLocksAndTheTotal) {
    SelectLevel(1);
    data->SaveLevelComplete(3);
    // Unlocking level 2 this way also makes it the current level, so the single star saved next
    // goes to it and the total becomes 3 + 1 = 4.
    data->SaveLevelUnlock(data->LevelConfigs()[1].get(), true);
    data->SaveLevelComplete(1);
    Build();
    EXPECT_EQ(home->_starText->text, "4");

    struct Case {
        int number;
        bool unlocked;
        int stars;
    };
    // Levels 9 and 63 are special and open without being unlocked; 3, 10 and 65 are ordinary and
    // still locked.
    for (Case c : {Case{1, true, 3}, Case{2, true, 1}, Case{3, false, 0}, Case{9, true, 0},
                   Case{10, false, 0}, Case{63, true, 0}, Case{65, false, 0}}) {
        SCOPED_TRACE(c.number);
        UILevelNew* card = Card(c.number);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isUnlocked(), c.unlocked);
        EXPECT_EQ(card->_playButton->gameObject()->activeSelf(), c.unlocked);
        EXPECT_EQ(card->_unlockButton->gameObject()->activeSelf(), !c.unlocked);
        // The name equals the capture for a blank picture too, so this holds for cards that are
        // out of view.
        EXPECT_EQ(card->_previewImage->sprite->name, card->config()->capture);
        // The star images are compared on open cards alone.
        if (!c.unlocked) continue;
        // Sprite 0 is the earned star and sprite 1 the empty one: with one star, image 0 takes
        // sprite 0 and images 1 and 2 take sprite 1.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(card->_starImages[i]->sprite, card->_starSprites[i < c.stars ? 0 : 1]) << "star " << i;
    }
}

// Follows the mark through three builds: on level 1 at first, on level 9 once level 1 has paid,
// and nowhere when the open levels have all paid.
TEST_F(HomeTest, TheMarkSitsOnTheFirstOpenLevelWhoseStickersWait) {
    auto marked = [&] {
        // Collects each marked card instead of stopping at the first, so a second mark would fail
        // the comparison as well.
        std::vector<int> out;
        for (int n = 1; n <= data->MaxLevel(); ++n)
            if (Card(n)->_notiIcon->activeSelf()) out.push_back(n);
        return out;
    };
    Build();
    EXPECT_EQ(marked(), std::vector<int>{1});

    // Level 1's reward paid: the next open level with its reward waiting is the first special level.
    engine::Object::Destroy(home->gameObject());
    // BuildPages is where the mark is set, so a claim shows up only in a newly built panel; the
    // old one is destroyed and given a frame to go.
    Step();
    SelectLevel(1);
    ASSERT_TRUE(data->TryClaimSticker());
    Build();
    EXPECT_EQ(marked(), std::vector<int>{9});

    engine::Object::Destroy(home->gameObject());
    Step();
    // The claim applies to the selected level, so each special level from 9 to 63 is selected in
    // turn. Ordinary levels after the first are still locked and do not count.
    for (int n = 9; n <= 63; n += 9) {
        SelectLevel(n);
        ASSERT_TRUE(data->TryClaimSticker());
    }
    Build();
    EXPECT_EQ(marked(), std::vector<int>{}) << "every open level has paid";
}

// One card to tap; unlockFirst is for ordinary levels, which would otherwise offer the unlock
// popup instead of starting.
struct TapCase {
    const char* name;
    int number;
    bool unlockFirst;
};

class HomeTap : public HomeTest, public testing::WithParamInterface<TapCase> {};

// A tap on an open card must choose the level, request its scene once, send the two events in this
// order and leave the unlock popup closed.
TEST_P(HomeTap, AnOpenCardStartsItsLevelThroughTheHook) {
    const TapCase& c = GetParam();
    const LevelSO* level = data->LevelConfigs()[c.number - 1].get();
    // Saved before Build, so the card comes up already open.
    if (c.unlockFirst) data->SaveLevelUnlock(level, false);
    // Put into a known state, so the check below can tell that the tap did not change it.
    game->UpdateState(GameState::Start);
    Build();
    TapCard(c.number);
    EXPECT_EQ(loads, std::vector<std::string>{SceneOf(c.number)});
    EXPECT_EQ(data->CurrentGame(), level);
    EXPECT_EQ(game->CurrentState(), GameState::Start) << "the state is left as it is";
    EXPECT_EQ(GameEvents(), (std::vector<json>{Event("Select_Game", {{"GameName", level->levelName}}),
                                               Event("Game_Replay", {{"GameName", level->levelName}})}));
    ExpectLog(level->levelName);
    EXPECT_FALSE(IsOpen(unlock));
}

// Level 27 needs no unlocking because it is special; 40, 64 and 65 are ordinary and are unlocked
// first.
INSTANTIATE_TEST_SUITE_P(Cards, HomeTap,
                         testing::Values(TapCase{"FirstNeverPlayed", 1, false}, TapCase{"Special", 27, false},
                                         TapCase{"Unlocked", 40, true},
                                         // The cards of the last, partial page.
                                         TapCase{"PartialPageFirst", 64, true},
                                         TapCase{"PartialPageLast", 65, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes one locked card through three outcomes: popup closed, advert refused, advert watched. The
// scene may be requested in the last one alone.
TEST_F(HomeTest, ALockedCardOffersTheAdvertAndStartsTheLevelOnlyWhenItUnlocks) {
    Build();
    const LevelSO* level = data->LevelConfigs()[64].get();
    TapCard(65);
    ASSERT_TRUE(IsOpen(unlock)) << "the partial page's locked card opens the popup too";
    EXPECT_EQ(unlock->config(), level);
    EXPECT_TRUE(loads.empty());
    // There is no Game_Replay event yet, because choosing a locked level does not start it.
    EXPECT_EQ(GameEvents(), std::vector<json>{Event("Select_Game", {{"GameName", level->levelName}})});

    // Closed: nothing starts.
    Tap(unlock->_closeButton.get());
    // Hide closes the popup in a delayed call, even with a delay of 0, so a frame has to pass
    // before it is seen as closed.
    Step();
    EXPECT_FALSE(IsOpen(unlock));
    EXPECT_TRUE(loads.empty());

    // Refused advert: still locked, nothing starts.
    TapCard(65);
    // Set before the tap that asks for the advert, so that this request is the one refused.
    NextAdvert(Advert::Refused);
    Tap(unlock->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(Unlocked(65));

    // After the refusal the next rewarded advert has to become ready; the tap below would find
    // none before that.
    ASSERT_TRUE(StepUntil([&] { return RewardedReady(); }, 120));
    Tap(unlock->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(Unlocked(65));
    EXPECT_EQ(loads, std::vector<std::string>{SceneOf(65)});
    EXPECT_EQ(data->CurrentGame(), level);
}

// While another scene is loading, a selection must have no effect at all: no scene request, no
// popup, no current level and no event.
TEST_F(HomeTest, TapsWhileASceneLoadsAreIgnored) {
    engine::SceneManager::AddToBuildList("Elsewhere", [] {});
    Build();
    SceneLoaderManager::Instance()->LoadScene("Elsewhere");
    ASSERT_TRUE(SceneLoaderManager::Instance()->IsLoading());
    // Cleared so that a level chosen by an ignored tap would show up in the check below.
    data->SaveLevelSelect(nullptr);
    // Straight on the cards: the scene switch is a frame away.
    Card(1)->onSelected.Invoke(Card(1)->config(), true);
    // The second call reports a locked card, so both the start and the popup path are tried.
    Card(2)->onSelected.Invoke(Card(2)->config(), false);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(IsOpen(unlock));
    EXPECT_EQ(data->CurrentGame(), nullptr);
    EXPECT_TRUE(GameEvents().empty());
}

// The settings popup opens in a delayed call, hence the frame between the tap and the check.
TEST_F(HomeTest, TheSettingsButtonOpensTheSettings) {
    Build();
    Tap(home->_settingButton.get());
    Step();
    EXPECT_TRUE(IsOpen(setting));
}

// Compares the first and the last card before and after scrolling to the end: the last one changes
// from blank to drawn and the first keeps its picture.
TEST_F(HomeTest, CardPicturesAreDrawnAsTheyComeIntoView) {
    data->CurrentPage = 1;  // the top
    Build();
    // Compares textures, because the sprite's name is the capture whether the picture is blank or
    // drawn.
    auto shows = [](UILevelNew* card, const std::shared_ptr<engine::Sprite>& look) {
        return card->_previewImage->sprite->texture == look->texture;
    };
    UILevelNew* first = Card(1);
    UILevelNew* last = Card(65);
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->pictureDrawn());
    // Relies on LevelPicture giving the same texture when it is asked for the same capture again.
    EXPECT_TRUE(shows(first, PopupLinks::LevelPicture(first->config()->capture)));
    EXPECT_FALSE(last->pictureDrawn()) << "far below the view";
    EXPECT_TRUE(shows(last, PopupLinks::BlankLevelPicture(last->config()->capture)));
    EXPECT_EQ(last->_previewImage->sprite->name, last->config()->capture);

    ScrollTo(last);
    EXPECT_TRUE(last->pictureDrawn());
    EXPECT_TRUE(shows(last, PopupLinks::LevelPicture(last->config()->capture)));
    EXPECT_TRUE(first->pictureDrawn()) << "a drawn picture stays";
}

// Measures the preview of the first card in screen pixels and requires the texture to match that
// size, for a drawn picture and for a blank one.
TEST_F(HomeTest, ACardsPictureHasATexelForEachPixelItIsShownOnInTheGamesScreen) {
    engine::Screen::SetSize(720, 1280);  // the program's screen, whatever the window
    // The canvas is refreshed after the size change, so that the panel is built and measured at
    // the new scale.
    canvasRoot->GetComponent<engine::Canvas>()->Refresh();
    data->CurrentPage = 1;  // the top
    Build();
    UILevelNew* first = Card(1);
    UILevelNew* last = Card(65);
    ASSERT_TRUE(first && last && first->pictureDrawn() && !last->pictureDrawn());
    engine::Image* preview = first->_previewImage.get();
    engine::Vector3 k[4];
    preview->rectTransform()->GetWorldCorners(k);
    auto* canvas = preview->gameObject()->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Opposite corners in screen coordinates, so their differences are the shown width and height
    // in pixels.
    const Vector2 low = canvas->WorldToScreen(k[0]), high = canvas->WorldToScreen(k[2]);
    const float shownW = high.x - low.x, shownH = high.y - low.y;
    // Guards the comparison: a preview that was not laid out would have almost no size, and the
    // bounds below would mean nothing.
    ASSERT_GT(shownW, 100);
    for (UILevelNew* card : {first, last}) {
        const auto& texture = card->_previewImage->sprite->texture;
        SCOPED_TRACE(card->config()->capture);
        // Finer would only cost memory (65 cards); coarser would blur.
        EXPECT_GE(texture->width(), std::floor(shownW));
        // Leaves room for rounding: a shown width of 198.4 pixels accepts textures from 198 to 200
        // wide.
        EXPECT_LE(texture->width(), std::ceil(shownW) + 1);
        EXPECT_GE(texture->height(), std::floor(shownH));
        EXPECT_LE(texture->height(), std::ceil(shownH) + 1);
    }
    engine::Screen::Reset();
}

// Covers a whole round trip: glide to a saved position, move, destroy the panel, glide back on the
// next visit, then jump there with _immediately set.
TEST_F(HomeTest, TheScrollPositionIsKeptAndTheNextVisitGlidesBackToIt) {
    data->CurrentPage = 0.4f;
    Build(false);
    ScrollViewCustom* scroll = home->_scrollRect.get();
    // The glide stops within 0.001 of its target, so the check allows the same distance.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 0.001f);
    EXPECT_TRUE(scroll->enabled());

    scroll->SetVerticalNormalizedPosition(0.25f);
    ASSERT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    engine::Object::Destroy(home->gameObject());
    Step();
    // OnDestroy has written the position the view had, replacing the 0.4 this test began with.
    EXPECT_NEAR(data->CurrentPage, 0.25f, 1e-4f);

    // The next visit starts at the top and glides down, the scroll switched off meanwhile.
    home = LevelCardWidgets::CreateHomePanel(canvasRoot, setting, unlock);
    scroll = home->_scrollRect.get();
    // The scroll is switched off just before the glide starts, so this waits out the frames in
    // which the pages are built.
    ASSERT_TRUE(StepUntil([&] { return !scroll->enabled(); }, 10));
    std::vector<float> seen;
    // The limit of 600 frames turns a glide that does not end into a failed test instead of an
    // endless loop.
    while (!home->isReady() && seen.size() < 600) {
        seen.push_back(scroll->verticalNormalizedPosition());
        Step();
    }
    ASSERT_TRUE(home->isReady());
    EXPECT_GT(seen.front(), 0.9f) << "from the top";
    // Read backwards the positions must rise, which means that forwards they fall or stay equal;
    // passing the target and returning would break the order.
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend())) << "straight down, no overshoot";
    EXPECT_GT(seen.size(), 20u) << "a glide, not a jump";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 0.001f);
    EXPECT_TRUE(scroll->enabled());

    // Set to jump: no glide.
    engine::Object::Destroy(home->gameObject());
    Step();
    home = LevelCardWidgets::CreateHomePanel(canvasRoot, setting, unlock);
    home->_immediately = true;
    ASSERT_TRUE(StepUntil([&] { return home->isReady(); }, 10));
    EXPECT_NEAR(home->_scrollRect->verticalNormalizedPosition(), 0.25f, 0.001f);
}

// Compares the areas of the button and of the scroll view in the middle of the list, where the
// button is of use.
TEST_F(HomeTest, TheTopButtonCoversNoCard) {
    data->CurrentPage = 0.5f;
    Build();
    auto rectOf = [](engine::Component* c) {
        engine::Vector3 k[4];
        dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(k);
        // Built from the lower-left corner and the distance to the opposite one.
        return engine::Rect(k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y);
    };
    engine::Rect top = rectOf(home->_moveScrollButton.get());
    engine::Rect view = rectOf(home->_scrollRect.get());
    EXPECT_FALSE(top.Overlaps(view)) << "the cards scroll under it";
}

// Follows the button through a drag below the top, a tap on it, a drag that interrupts its glide,
// and a drag at the very top.
TEST_F(HomeTest, TheTopButtonScrollsUpAndDragsHideItUntilTheyEndBelowTheTop) {
    data->CurrentPage = 0.5f;
    Build();
    ScrollViewCustom* scroll = home->_scrollRect.get();
    engine::Button* top = home->_moveScrollButton.get();
    auto* canvas = canvasRoot->gameObject()->GetComponent<engine::Canvas>();
    Vector2 centre = canvas->WorldToScreen(scroll->transform()->position());
    // Moves over eight frames, so that the view sees a real drag and calls its begin and end
    // listeners; a positive dy moves the finger up.
    auto drag = [&](float dy) {
        finger.PressScreen(centre);
        finger.MoveToScreen(centre + Vector2{0, dy}, 8);
        finger.Release();
    };

    // A drag that ends well below the top: the button comes back a second later.
    drag(120);
    EXPECT_FALSE(top->gameObject()->activeSelf());
    // 0.8 s and then 1.2 s after the release lie on either side of the one-second delay.
    StepSeconds(0.8);
    EXPECT_FALSE(top->gameObject()->activeSelf());
    StepSeconds(0.4);
    ASSERT_TRUE(top->gameObject()->activeSelf());

    // The button glides to the top in half a second and hides itself.
    Tap(top);
    EXPECT_FALSE(top->gameObject()->activeSelf());
    const float before = scroll->verticalNormalizedPosition();
    // The glide lasts half a second, so 0.2 s falls in the middle of it.
    StepSeconds(0.2);
    const float during = scroll->verticalNormalizedPosition();
    EXPECT_GT(during, before);
    EXPECT_LT(during, 1.0f);
    // A drag now stops the glide where the finger holds it.
    finger.PressScreen(centre);
    finger.MoveToScreen(centre + Vector2{0, 30}, 4);
    const float held = scroll->verticalNormalizedPosition();
    // Longer than what was left of the glide, so a glide still running would have reached the top
    // by now.
    StepSeconds(0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), held, 0.01f) << "the glide was killed";
    finger.Release();
    // The release starts a new one-second wait, and the list is still below 0.95, so the button
    // returns.
    StepSeconds(1.2);
    EXPECT_TRUE(top->gameObject()->activeSelf());

    // Released at the top: the button stays hidden.
    scroll->SetVerticalNormalizedPosition(1);
    Step();
    drag(-40);
    StepSeconds(1.5);
    // 0.95 is the limit OnEndDrag's delayed call uses, so this confirms why the button stayed
    // hidden.
    EXPECT_GE(scroll->verticalNormalizedPosition(), 0.95f);
    EXPECT_FALSE(top->gameObject()->activeSelf());
}

// The paged selector.
class SelectorTest : public LevelListFixture, public testing::WithParamInterface<int> {
protected:
    // The test parameter is the number of levels, which SetUp turns into a list of that size.
    int LevelCount() const override { return GetParam(); }
    void Build() {
        unlock = PopupSetup::CreateUnlockLevelPopup(canvasRoot);
        selector = LevelCardWidgets::CreateSelectLevelPanel(canvasRoot, nullptr, unlock);
        // As on the home screen, the panel goes behind the popup that was created before it.
        selector->transform()->SetAsFirstSibling();
        ASSERT_TRUE(StepUntil([&] { return selector->isReady(); }, 60));
        Step();
        fakes->analytics.calls.Clear();
    }
    UnlockLevelPopup* unlock = nullptr;
    SelectLevelPanel* selector = nullptr;
};

// Checks the pages, the toggles and the order of the cards. The last page exists even when the
// levels fill the earlier ones exactly, as it also holds the "coming soon" block.
TEST_P(SelectorTest, PagesOfEightWithOneBeyondTheLastFullPage) {
    const int n = GetParam();
    Build();
    engine::PagedScrollView* snap = selector->_scrollSnap.get();
    // Always one more than the full pages: 64 gives 9, 65 gives 9 and 20 gives 3.
    const int pages = n / 8 + 1;
    EXPECT_EQ(snap->pageCount(), pages);
    EXPECT_EQ(selector->_toggleGroup->transform()->childCount(), pages);
    ASSERT_EQ(selector->levels().size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        UILevel* card = selector->levels()[i].get();
        EXPECT_EQ(card->config(), data->LevelConfigs()[i].get());
        EXPECT_EQ(card->_levelText->text, "Lv. " + std::to_string(i + 1));
        EXPECT_EQ(card->transform()->parent(), snap->content->children()[i / 8]);
    }
    // Inactive cards are fetched too and then filtered by their own flag, so unused cards must be
    // switched off for the count to match.
    int shown = 0;
    for (auto* card : snap->content->gameObject()->GetComponentsInChildren<UILevel>(true))
        if (card->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, n);
    EXPECT_EQ(selector->_comingSoonRect->parent(), snap->content->children().back());
    ExpectNoErrors();
}

// 64 leaves the last page without a level, 65 puts one on it and 20 puts four on it.
INSTANTIATE_TEST_SUITE_P(Levels, SelectorTest, testing::Values(64, 65, 20));

// Pages count from 0 and hold eight levels, so 8 is still on page 0 and 9 begins page 1; 0,
// meaning no level, opens page 0 as well.
TEST(SelectorStartPage, OpensOnThePageThatHoldsTheCurrentLevel) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}, {64, 7}, {65, 8}};
    for (auto [level, page] : cases) EXPECT_EQ(SelectLevelPanel::StartPage(level), page) << level;
}

// A suite of its own, so that the test below runs for 65 levels and not for each size above.
class SelectorGame : public SelectorTest {};

// Checks the start page, then taps an open card and a locked one; the locked one must start its
// level once the advert has unlocked it.
TEST_P(SelectorGame, OpensOnTheCurrentLevelsPageAndItsCardsStartOrUnlock) {
    // Level 16 is the last one on page 1, so a start page that is off by one would show.
    SelectLevel(16);
    Build();
    EXPECT_EQ(selector->_scrollSnap->currentPage(), 1);

    UILevel* open = selector->levels()[8].get();  // level 9, special, always open
    ASSERT_TRUE(open->isUnlocked());
    Tap(open->_playButton.get());
    EXPECT_EQ(loads, std::vector<std::string>{"Level" + std::to_string(open->config()->id)});
    EXPECT_EQ(GameEvents(),
              (std::vector<json>{Event("Select_Game", {{"GameName", open->config()->levelName}}),
                                 Event("Game_Replay", {{"GameName", open->config()->levelName}})}));

    // Index 10 is level 11, an ordinary level that is still locked.
    UILevel* locked = selector->levels()[10].get();
    ASSERT_FALSE(locked->isUnlocked());
    Tap(locked->_unlockButton.get());
    Step();
    ASSERT_TRUE(unlock->gameObject()->activeSelf());
    // The level reaches this popup as its single data entry, which the next check reads back.
    ASSERT_EQ(unlock->datas().size(), 1u);
    EXPECT_EQ(PopupLinks::LevelFromData(unlock->datas()[0]), locked->config());
    Tap(unlock->_unlockButton.get());
    StepSeconds(0.2);
    EXPECT_TRUE(Unlocked(11));
    // The list still holds the scene of level 9 from the first tap, so the newest entry is
    // compared.
    EXPECT_EQ(loads.back(), "Level" + std::to_string(locked->config()->id));
}

INSTANTIATE_TEST_SUITE_P(Levels, SelectorGame, testing::Values(65));

}  // namespace
