/*
 * Builds the sticker bar and the sticker panel from placeholder shapes, labels and buttons, and
 * fills in the references a scene would otherwise supply. Both builders switch the object off
 * before adding the component, so its enable can't run while its fields are still empty. The bar
 * is switched on again before it is returned. The panel is left off, to be opened later through
 * the UI controller.
 */
#include "ui/StickerWidgets.h"

#include "engine/placeholder/PlaceholderUI.h"

namespace StickerWidgets {

using namespace engine;
using namespace PlaceholderUI;

UIStickerBar* CreateStickerBar(Transform* parent) {
    Button* button = CreateButton("StickerBar", parent, "", {320, 110}, Palette::kNightBar);
    // Wired before it wakes: on a live screen its first enable already shows the count.
    button->gameObject()->SetActive(false);
    Transform* t = button->transform();
    RectTransform* icon =
        CreateShape("Icon", t, {80, 80}, Palette::kSticker, ShapeKind::Ellipse)->rectTransform();
    icon->SetAnchoredPosition({-105, 0});
    // The mark lies over the bar, so it is taken out of raycasts to leave taps there to the
    // button.
    icon->gameObject()->GetComponent<Image>()->raycastTarget = false;
    Text* amount = CreateLabel("Amount", t, "0", 52, {150, 90});
    amount->rectTransform()->SetAnchoredPosition({5, 0});
    Text* plus = CreateLabel("Plus", t, "+", 64, {60, 90}, Palette::kSticker);
    plus->rectTransform()->SetAnchoredPosition({120, 0});

    auto* bar = button->gameObject()->AddComponent<UIStickerBar>();
    bar->_button = button;
    bar->_amountText = amount;
    // Under an inactive parent this sets only the object's own flag, and the enable waits until
    // the parent is switched on.
    button->gameObject()->SetActive(true);
    return bar;
}

StickerShopPanel* CreateStickerShopPanel(Transform* parent, int freeAmount) {
    RectTransform* root =
        Stretch(CreateBlock("StickerShopPanel", parent, {0, 0}, Palette::kNight)->rectTransform());
    GameObject* go = root->gameObject();
    go->SetActive(false);
    auto* group = go->AddComponent<CanvasGroup>();

    CreateLabel("Title", root, "Stickers", 84, {800, 120})->rectTransform()->SetAnchoredPosition({0, 760});
    RectTransform* icon =
        CreateShape("Icon", root, {110, 110}, Palette::kSticker, ShapeKind::Ellipse)->rectTransform();
    icon->SetAnchoredPosition({-120, 560});
    Text* count = CreateLabel("Count", root, "0", 80, {260, 120});
    count->alignment = TextAnchor::MiddleLeft;
    count->rectTransform()->SetAnchoredPosition({70, 560});

    // The floating "+N" rises from the count.
    RectTransform* messageRoot = CreateUIObject("Message", root);
    // UIMessage moves the text inside this root. With its default offsets Show takes it from 0 to
    // 150, so on the panel it climbs from 420 to 570.
    messageRoot->SetAnchoredPosition({0, 420});
    Text* messageText = CreateLabel("Text", messageRoot, "", 72, {400, 110}, Palette::kSticker);
    auto* message = messageRoot->gameObject()->AddComponent<UIMessage>();
    message->_messageText = messageText;
    // StartSequence switches the message on for each showing, so it can wait hidden.
    messageRoot->gameObject()->SetActive(false);

    // The free card.
    Image* cardImage = CreateShape("FreeCard", root, {460, 560}, Palette::kCard);
    RectTransform* card = cardImage->rectTransform();
    card->SetAnchoredPosition({0, 0});
    CreateShape("Sticker", card, {220, 220}, Palette::kSticker, ShapeKind::Ellipse)
        ->rectTransform()
        ->SetAnchoredPosition({0, 110});
    Text* reward = CreateLabel("Reward", card, "", 64, {300, 90}, Color(0.2f, 0.2f, 0.2f, 1));
    reward->rectTransform()->SetAnchoredPosition({0, -60});
    Button* select = CreateButton("Select", card, "Free", {320, 110}, Color(0.3f, 0.7f, 0.4f, 1));
    Place(select, {0, -190});
    GameObject* adsMark =
        CreateButton("AdsMark", select->transform(), "AD", {80, 60}, Palette::kAdvert, 32)->gameObject();
    // The mark is made as a button only for its look. Disabled and out of raycasts, it lets a tap
    // on it reach the Select button below.
    adsMark->GetComponent<Button>()->SetEnabled(false);
    adsMark->GetComponent<Image>()->raycastTarget = false;
    Place(adsMark->GetComponent<Button>(), {150, 45});
    adsMark->SetActive(false);  // shown by the card's Init
    auto* sticker = card->gameObject()->AddComponent<UISticker>();
    sticker->_selectButton = select;
    sticker->_rewardText = reward;
    sticker->_ads = adsMark;
    // The reward label stays empty until the card's Init formats this amount: 20 becomes "x20".
    sticker->_amount = freeAmount;

    Button* back = CreateButton("Back", root, "Back", {300, 120}, Palette::kSlate);
    Place(back, {0, -700});

    auto* panel = go->AddComponent<StickerShopPanel>();
    panel->_backButton = back;
    panel->_stickerText = count;
    panel->_messageUI = message;
    panel->_canvasGroup = group;
    panel->_stickers.push_back(sticker);
    return panel;
}

}  // namespace StickerWidgets
