/*
 * Builds the widget trees of the home panel and the level selector in code and hands the pieces to
 * the panel components through their public fields. The two exported functions put up the fixed
 * frame, meaning background, top bar and scroll area, and pass the repeating pages on as builder
 * functions wrapped in Template. Those builders lay out cards with CreateCard and GridPosition, so
 * both screens share one card design. What a card or page shows is not filled in here: labels
 * start empty and the stars start as missing.
 */
#include "ui/LevelCardWidgets.h"

#include <memory>

#include "engine/placeholder/PlaceholderUI.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/SettingPopup.h"
#include "ui/UILevel.h"
#include "ui/UISpecialLevel.h"
#include "ui/UnlockLevelPopup.h"
#include "ui/UnlockNormalLevelPopup.h"

namespace LevelCardWidgets {

using namespace engine;
using namespace PlaceholderUI;

namespace {

// GridPosition steps by card plus gap: 300 + 30 = 330 across and 390 + 30 = 420 down. CreateCard
// places its parts at fixed offsets from the card's centre, so a new card size means revising
// those offsets too.
constexpr Vector2 kCardSize{300, 390};
constexpr float kCardGap = 30;

// The pair is made once per panel and shared by its cards, instead of being made again for each
// star.
struct StarSprites {
    std::shared_ptr<Sprite> earned, missing;
};

// 0.6 units at 50 pixels per unit come to 30 pixels a side; the star images on a card are 56 wide
// and scale the sprite up.
std::shared_ptr<Sprite> StarSprite(Color color) {
    ShapeSpec shape;
    shape.kind = ShapeKind::Star;
    shape.size = {0.6f, 0.6f};
    shape.color = color;
    shape.pixelsPerUnit = 50;
    return MakeShapeSprite(shape);
}

// One card of `T` (a UILevel or one of its kinds), its parts wired.
template <typename T>
T* CreateCard(const std::string& name, Transform* parent, Color color, const StarSprites& stars) {
    Image* background = CreateShape(name, parent, kCardSize, color);
    // Background, preview and stars refuse raycasts, so a drag that starts on a card outside its
    // buttons can reach the scroll viewport behind it.
    background->raycastTarget = false;
    Transform* t = background->transform();
    T* card = background->gameObject()->template AddComponent<T>();

    Image* preview = CreateBlock("Preview", t, {240, 170}, Color::white());
    preview->raycastTarget = false;
    Place(preview, {0, 85});
    Text* number = CreateLabel("LevelText", t, "", 48, {260, 60}, Palette::kTitle);
    Place(number, {0, -25});
    card->_previewImage = preview;
    card->_levelText = number;
    for (int i = 0; i < 3; ++i) {
        Image* star = CreateBlock("Star" + std::to_string(i), t, {56, 56}, Color::white());
        star->raycastTarget = false;
        star->sprite = stars.missing;
        // The three stars sit 70 apart around the centre, at x = -70, 0 and 70.
        Place(star, {-70.0f + 70.0f * static_cast<float>(i), -80});
        card->_starImages.emplace_back(star);
    }
    card->_starSprites[0] = stars.earned;
    card->_starSprites[1] = stars.missing;
    Button* play = CreateButton("PlayButton", t, "Play", {240, 80}, kPlayColor, 40);
    Place(play, {0, -145});
    Button* unlock = CreateButton("UnlockButton", t, "AD  Unlock", {240, 80}, kUnlockColor, 36);
    // Play and Unlock occupy the same spot, so just one of them should be active at a time. A new
    // card starts with Play showing.
    Place(unlock, {0, -145});
    unlock->gameObject()->SetActive(false);
    card->_playButton = play;
    card->_unlockButton = unlock;
    return card;
}

// Position of card `i` of a grid of `columns`, centred on the page.
Vector2 GridPosition(int i, int columns, int rows) {
    // Cards fill row by row from the top left, with y growing upwards. In a 3 by 3 grid card 5 is
    // column 2, row 1, at (330, 0); in a 2 by 4 grid it is column 1, row 2, at (165, -210).
    const float stepX = kCardSize.x + kCardGap, stepY = kCardSize.y + kCardGap;
    const int col = i % columns, row = i / columns;
    return {(static_cast<float>(col) - (columns - 1) * 0.5f) * stepX,
            ((rows - 1) * 0.5f - static_cast<float>(row)) * stepY};
}

GameObject* BuildHomePage(const StarSprites& stars) {
    const int columns = 3, rows = 3;
    RectTransform* page = CreateUIObject("Page");
    // The page carries its own size, 3 * 330 = 990 by 3 * 420 = 1260, because the scroll column
    // stacks pages and leaves their width alone. The selector page sets no size.
    page->SetSizeDelta({columns * (kCardSize.x + kCardGap), rows * (kCardSize.y + kCardGap)});
    for (int i = 0; i < 9; ++i) {
        const std::string name = "Card" + std::to_string(i);
        // The ninth card is the special one. LevelCompletePopup puts its star threshold on level
        // numbers divisible by 9, so the page size and that rule have to change together.
        UILevelNew* card = i == 8 ? CreateCard<UISpecialLevel>(name, page, kSpecialCardColor, stars)
                                  : CreateCard<UILevelNew>(name, page, kCardColor, stars);
        Place(card, GridPosition(i, columns, rows));
        Image* noti =
            CreateShape("NotiIcon", card->transform(), {56, 56}, Palette::kNotice, ShapeKind::Ellipse);
        noti->raycastTarget = false;
        // The centre lies 20 inside the top right corner, at (130, 175). With a radius of 28 the
        // badge sticks out 8 past both edges.
        Place(noti, {kCardSize.x / 2 - 20, kCardSize.y / 2 - 20});
        card->_notiIcon = noti->gameObject();
        if (auto* special = dynamic_cast<UISpecialLevel*>(card)) {
            special->_isSpecial = true;
            Text* required =
                CreateLabel("RequiredAmount", card->transform(), "", 30, {280, 40}, Palette::kTitle);
            // Centred 5 above the card's top edge, the 40 high label reaches 25 above it and so
            // stays within the 30 gap to the row above.
            Place(required, {0, kCardSize.y / 2 + 5});
            special->_requiredAmountText = required;
            Image* star = CreateShape("RequiredStar", card->transform(), {34, 34}, kStarColor, ShapeKind::Star);
            star->raycastTarget = false;
            special->_requiredStarIcon = Place(star, {0, kCardSize.y / 2 + 5});
        }
    }
    return page->gameObject();
}

GameObject* BuildSelectorPage(const StarSprites& stars) {
    // The grid has room for 2 * 4 = 8 cards. If kCardsPerPage were larger, the extra cards would
    // land in a fifth row below and the page would no longer be centred.
    const int columns = 2, rows = 4;
    RectTransform* page = CreateUIObject("Page");
    for (int i = 0; i < SelectLevelPanel::kCardsPerPage; ++i) {
        UILevel* card = CreateCard<UILevel>("Card" + std::to_string(i), page, kCardColor, stars);
        Place(card, GridPosition(i, columns, rows));
    }
    return page->gameObject();
}

// Builds one page indicator: a grey dot that stays visible, with a blue dot on top as the toggle's
// graphic to mark the on state.
GameObject* BuildToggle() {
    Image* dot = CreateShape("PageToggle", nullptr, {36, 36}, kUnlockColor, ShapeKind::Ellipse);
    auto* toggle = dot->gameObject()->AddComponent<Toggle>();
    Image* on = CreateShape("On", dot->transform(), {36, 36}, Palette::kButtonBlue, ShapeKind::Ellipse);
    on->raycastTarget = false;
    toggle->graphic = on;
    toggle->targetGraphic = dot;
    // Set after the graphic is assigned, and without notifying, so a new dot starts off and no
    // listener takes it for a page change.
    toggle->SetIsOnWithoutNotify(false);
    return dot->gameObject();
}

// A stretched rect inset from its parent's edges.
RectTransform* Inset(RectTransform* rt, float left, float right, float top, float bottom) {
    // With anchors on the parent's corners, the size delta is the parent's size minus the insets,
    // and the offset moves the centre by half their difference. Insets of 220 at the top and 160
    // at the bottom give a height delta of -380 and a shift of -30. This holds for a centred
    // pivot.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-(left + right), -(top + bottom)});
    rt->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rt;
}

// Builds the bar both panels share and returns the total label and the settings button through the
// reference parameters, so each caller can wire them to its own panel.
RectTransform* TopBar(Transform* parent, Text*& starText, Button*& settingButton) {
    Image* bar = CreateBlock("TopBar", parent, {0, 200}, Palette::kPanel);
    RectTransform* rt = bar->rectTransform();
    // Anchored along the parent's top edge with the pivot on that edge, the bar spans the full
    // width and hangs 200 down. The scroll areas below are inset to clear this height, so change
    // them together.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    Image* star = CreateShape("StarIcon", rt, {90, 90}, kStarColor, ShapeKind::Star);
    star->raycastTarget = false;
    Place(star, {-440, 0});
    starText = CreateLabel("StarText", rt, "0", 60, {180, 90}, Palette::kTitle);
    starText->alignment = TextAnchor::MiddleLeft;
    Place(starText, {-290, 0});
    settingButton = CreateButton("SettingButton", rt, "Set", {130, 130}, Palette::kButtonBlue, 40);
    Place(settingButton, {445, 0});
    return rt;
}

}  // namespace

HomePanel* CreateHomePanel(Transform* parent, SettingPopup* settingPopup,
                           UnlockNormalLevelPopup* unlockPopup) {
    RectTransform* root =
        Stretch(CreateBlock("HomePanel", parent, {0, 0}, Palette::kBackground)->rectTransform());
    root->gameObject()->GetComponent<Image>()->raycastTarget = false;
    auto* panel = root->gameObject()->AddComponent<HomePanel>();

    // The scroll view below the top bar; its own rect is the viewport and takes the drags.
    RectTransform* view = Inset(CreateUIObject("ScrollView", root), 0, 0, 200, 0);
    auto* viewImage = view->gameObject()->AddComponent<Image>();
    // Fully transparent: the image is there to receive drags, not to be seen.
    viewImage->color = Color(1, 1, 1, 0);
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollViewCustom>();
    scroll->horizontal = false;
    RectTransform* content = CreateUIObject("Content", view);
    // Pinned to the top edge with a top pivot, the content grows downwards as pages are added and
    // the first page stays at the top.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->padding = {0, 0, 40, 240};
    layout->spacing = 60;
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->childControlWidth = false;
    content->gameObject()->AddComponent<ContentSizeFitter>();
    scroll->content = content;

    Text* starText = nullptr;
    Button* settingButton = nullptr;
    TopBar(root, starText, settingButton);

    // In the top bar, between the star total and the sticker bar: over the cards it would cover a button.
    Button* top = CreateButton("MoveScrollButton", root, "Top", {140, 110}, Palette::kButtonBlue, 44);
    RectTransform* topRect = dynamic_cast<RectTransform*>(top->transform());
    topRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // 100 below the top edge is the middle of the 200 high bar. The button is 140 wide, so it
    // spans x = -140 to 0.
    topRect->SetAnchoredPosition({-70, -100});
    top->gameObject()->SetActive(false);

    StarSprites stars{StarSprite(kStarColor), StarSprite(kMissingStarColor)};
    // The lambda captures the sprites by value, since the local pair is gone once this function
    // returns while the template may still build pages.
    panel->_pagePrefab = Template("HomePage", [stars] { return BuildHomePage(stars); });
    panel->_contentRect = content;
    panel->_scrollRect = scroll;
    panel->_starText = starText;
    panel->_settingButton = settingButton;
    panel->_moveScrollButton = top;
    panel->_settingPopup = settingPopup;
    panel->_unlockNormalLevelPopup = unlockPopup;
    return panel;
}

SelectLevelPanel* CreateSelectLevelPanel(Transform* parent, SettingPopup* settingPopup,
                                         UnlockLevelPopup* unlockPopup) {
    RectTransform* root =
        Stretch(CreateBlock("SelectLevelPanel", parent, {0, 0}, Palette::kBackground)->rectTransform());
    root->gameObject()->GetComponent<Image>()->raycastTarget = false;
    auto* panel = root->gameObject()->AddComponent<SelectLevelPanel>();

    Text* starText = nullptr;
    Button* settingButton = nullptr;
    TopBar(root, starText, settingButton);
    // TopBar makes the star total in any case; this panel is not given the label, so it is hidden.
    starText->gameObject()->SetActive(false);

    // The top inset leaves 20 below the bar. The bottom 160 is kept free for the page indicators,
    // which take up 60 to 120 above the lower edge.
    RectTransform* view = Inset(CreateUIObject("ScrollSnap", root), 0, 0, 220, 160);
    auto* viewImage = view->gameObject()->AddComponent<Image>();
    viewImage->color = Color(1, 1, 1, 0);
    view->gameObject()->AddComponent<RectMask2D>();
    auto* snap = view->gameObject()->AddComponent<PagedScrollView>();
    snap->content = CreateUIObject("Content", view);

    RectTransform* toggles = CreateUIObject("Pagination", root);
    toggles->SetAnchors({0.5f, 0}, {0.5f, 0});
    toggles->SetSizeDelta({900, 60});
    toggles->SetAnchoredPosition({0, 90});
    auto* group = toggles->gameObject()->AddComponent<ToggleGroup>();
    snap->pagination = toggles;

    // The sign hangs on the root and not on the scrolled content, and it is left active here; the
    // panel receives its rect to control it.
    Image* comingSoon = CreateShape("ComingSoon", root, {700, 300}, Palette::kPanel);
    comingSoon->raycastTarget = false;
    Stretch(CreateLabel("Label", comingSoon->transform(), "Coming soon", 72, {700, 300}, Palette::kTitle)
                ->rectTransform());

    StarSprites stars{StarSprite(kStarColor), StarSprite(kMissingStarColor)};
    panel->_pagePrefab = Template("SelectLevelPage", [stars] { return BuildSelectorPage(stars); });
    panel->_togglePrefab = Template("PageToggle", [] { return BuildToggle(); });
    panel->_scrollSnap = snap;
    panel->_comingSoonRect = comingSoon->rectTransform();
    panel->_toggleGroup = group;
    panel->_settingButton = settingButton;
    panel->_settingPopup = settingPopup;
    panel->_unlockLevelPopup = unlockPopup;
    return panel;
}

}  // namespace LevelCardWidgets
