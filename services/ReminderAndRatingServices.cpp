/*
 * Builds the reminder components, the update popup and the rating prompt in code and registers
 * that work with ServicesTemplate through a static object. The entry function receives the
 * services object, puts the notification components straight on it and hangs the two overlays
 * below it as children. Both overlays are built while the object carrying their manager is
 * inactive: the manager is added, its public fields are filled, and only then is the object
 * activated, so the manager wakes with its references in place. The button handlers made here
 * reach the rating manager through a Ref that they test before each call.
 */
#include "services/ReminderAndRatingServices.h"

#include <cmath>

#include "engine/placeholder/PlaceholderUI.h"
#include "engine/render/Shapes.h"
#include "services/ButtonScale.h"
#include "services/InAppUpdateManager.h"
#include "services/NotificationHelper.h"
#include "services/NotificationManager.h"
#include "services/RateManager.h"
#include "services/ServicesTemplate.h"

using namespace engine;
using namespace PlaceholderUI;

namespace {

// Both are persistent overlays: the rating prompt over every screen, the update popup over everything.
constexpr int kRatePromptOrder = 900;
constexpr int kUpdatePopupOrder = 32000;

// A five-pointed star sprite `size` canvas units across.
std::shared_ptr<Sprite> StarSprite(float size, Color color) {
    ShapeSpec spec;
    spec.kind = ShapeKind::Polygon;
    spec.color = color;
    spec.pixelsPerUnit = 50;
    // The radii are in units of 100 canvas units: a size of 140 gives an outer radius of 0.7 and
    // an inner one of 0.315.
    const float outer = size / 200.0f, inner = outer * 0.45f;
    for (int i = 0; i < 10; ++i) {
        // The walk starts at 90 degrees and turns 36 degrees per point, so even steps are the five
        // tips and odd steps the notches between them; step 0 is (0, outer).
        float angle = Mathf::PI * 0.5f + i * Mathf::PI / 5;
        float r = i % 2 == 0 ? outer : inner;
        spec.points.push_back({std::cos(angle) * r, std::sin(angle) * r});
    }
    return MakeShapeSprite(spec);
}

Image* CreateStar(const std::string& name, Transform* parent, float size, Color color) {
    // The color is baked into the sprite, so the block itself stays white.
    Image* star = CreateBlock(name, parent, {size, size}, Color::white());
    star->sprite = StarSprite(size, color);
    return star;
}

// A button of the prompt that swells while pressed.
Button* CreatePromptButton(const std::string& name, Transform* parent, const std::string& label, Vector2 size,
                           Color color) {
    Button* button = CreateButton(name, parent, label, size, color);
    button->gameObject()->AddComponent<KS::Rate::ButtonScale>();
    return button;
}

void AddUpdatePopup(GameObject* services) {
    auto* update = GameObject::Create("InAppUpdate", services);
    // The manager goes on this parent and the canvas is its child, so the popup can be hidden
    // while the manager stays active and listening.
    update->SetActive(false);  // wakes once its popup is wired
    Canvas* canvas = CreateOverlayCanvas("UpdatePopup", update->transform(), kUpdatePopupOrder);
    Transform* popup = canvas->transform();
    // Takes every tap: the player can only update.
    Stretch(CreateBlock("Blocker", popup, {0, 0}, Color(0, 0, 0, 0.8f))->rectTransform());
    Transform* panel = CreateShape("Panel", popup, {880, 720}, Palette::kPaper)->transform();
    Place(CreateLabel("Title", panel, "Update required", 72, {800, 110}, Palette::kInk), {0, 230});
    Place(CreateLabel("Message", panel, "A new version of the game is out.\nPlease update to keep playing.",
                      44, {780, 220}, Palette::kInk),
          {0, 40});
    Button* button = CreateButton("UpdateButton", panel, "Update", {420, 140}, Palette::kConfirm, 56);
    Place(button, {0, -220});

    auto* manager = update->AddComponent<InAppUpdateManager>();
    manager->updatePopup = canvas->gameObject();
    manager->updateButton = button;
    update->SetActive(true);
}

void AddRatePrompt(GameObject* services) {
    Canvas* canvas = CreateOverlayCanvas("RatePopup", services->transform(), kRatePromptOrder);
    GameObject* go = canvas->gameObject();
    go->SetActive(false);  // wakes once its parts are wired
    // Here the manager shares the canvas object, so switching that object off also holds back the
    // manager until the last line.
    auto* rate = go->AddComponent<KS::Rate::RateManager>();
    rate->canvas = canvas;
    rate->canvasGroup = go->AddComponent<CanvasGroup>();

    Image* backdrop = CreateBlock("Backdrop", go->transform(), {0, 0}, Palette::kDim);
    Stretch(backdrop->rectTransform());
    // No handler is attached here; the manager receives the button and decides what a tap on the
    // backdrop does.
    rate->btnBackdrop = backdrop->gameObject()->AddComponent<Button>();

    // The body slides in from below; its own background keeps taps on it away from the backdrop.
    RectTransform* body = CreateUIObject("Container", go->transform());
    body->SetSizeDelta({900, 1000});
    rate->container = body;
    Stretch(CreateShape("Panel", body, {900, 1000}, Palette::kPaper)->rectTransform());
    GameObject* title =
        Place(CreateLabel("Title", body, "Enjoying the game?\nRate us!", 64, {820, 200}, Palette::kInk),
              {0, 330})
            ->gameObject();
    rate->titleObject = title;

    RectTransform* row = CreateUIObject("StarRow", body);
    row->SetSizeDelta({800, 150});
    row->SetAnchoredPosition({0, 120});
    rate->starRow = row;
    for (int i = 0; i < 5; ++i) {
        Image* off = CreateStar("Star" + std::to_string(i + 1), row, 140, Palette::kCancel);
        // The offsets are -310, -155, 0, 155 and 310, so the 140-wide stars reach 380 to each side
        // and fit the 800-wide row with 15 between neighbours.
        Place(off, {(i - 2) * 155.0f, 0});
        auto* button = off->gameObject()->AddComponent<Button>();
        button->targetGraphic = off;
        off->gameObject()->AddComponent<KS::Rate::ButtonScale>();
        // The index is captured by value and counts from 0, while the object names count from 1: a
        // tap on Star2 calls OnStarClick(1).
        button->onClick.AddListener([rate = Ref<KS::Rate::RateManager>(rate), i] {
            if (rate) rate->OnStarClick(i);
        });
        Image* on = CreateStar("StarOn", off->transform(), 140, Palette::kGold);
        // The gold star covers the grey one that carries the button, so it must let taps through
        // or a lit star could not be tapped again.
        on->raycastTarget = false;
        on->gameObject()->SetActive(false);
        // The position in starsOn equals the index given to OnStarClick, so the list has to be
        // filled in this order.
        rate->starsOn.push_back(on->gameObject());
    }
    RectTransform* top = CreateUIObject("TopPoint", body);
    top->SetAnchoredPosition({0, 330});  // where the title was
    rate->topPoint = top;

    // The feedback view for fewer than five stars: every control closes the prompt.
    RectTransform* feedback = CreateUIObject("Feedback", body);
    feedback->SetSizeDelta({820, 560});
    feedback->SetAnchoredPosition({0, -190});
    feedback->SetLocalScale(Vector3::zero());  // grows in when it opens
    rate->feedbackObj = feedback->gameObject();
    Place(CreateLabel("Message", feedback, "Thanks! Tell us what we could do better.", 44, {780, 140},
                      Palette::kInk),
          {0, 170});
    // The button has no text or color of its own: its look is the grey or the green shape below,
    // both handed to the manager, with a separate label as a sibling.
    Button* submit = CreatePromptButton("Submit", feedback, "", {420, 130}, Color::white());
    Place(submit, {0, 10});
    rate->objSubmitGray =
        Stretch(CreateShape("SubmitGray", submit->transform(), {420, 130}, Palette::kCancel)->rectTransform())
            ->gameObject();
    rate->objSubmitGreen =
        Stretch(
            CreateShape("SubmitGreen", submit->transform(), {420, 130}, Palette::kConfirm)->rectTransform())
            ->gameObject();
    // Both shapes lie over the button, so they must not take the taps meant for it.
    for (GameObject* look : {rate->objSubmitGray.get(), rate->objSubmitGreen.get()})
        look->GetComponent<Image>()->raycastTarget = false;
    Stretch(CreateLabel("Label", submit->transform(), "Submit", 52, {420, 130})->rectTransform());
    Button* noThanks = CreatePromptButton("NoThanks", feedback, "No, thanks", {420, 110}, Palette::kCancel);
    Place(noThanks, {0, -150});
    for (Button* close : {submit, noThanks})
        close->onClick.AddListener([rate = Ref<KS::Rate::RateManager>(rate)] {
            if (rate) rate->HidePopup();
        });

    // The start depth is read from the manager's own panelHeight, so it follows that value if it
    // changes.
    body->SetLocalPosition({0, -rate->panelHeight, 0});
    go->SetActive(true);
}

}  // namespace

void AddReminderAndRatingServices(GameObject* services) {
    services->AddComponent<NotificationHelper>();
    auto* notifications = services->AddComponent<NotificationManager>();
    // Unlike the overlays, this component is added without switching its object off first, so the
    // texts must be set before the manager first reads them.
    notifications->_data = NotificationConfig::LoadFromContent();

    AddUpdatePopup(services);
    AddRatePrompt(services);
}

namespace {
// Constructing this object is what registers the function; nothing else refers to it by name.
const ServicesTemplate::Registrar s_registrar("ReminderAndRatingServices", ServicesTemplate::Order::Other,
                                              AddReminderAndRatingServices);
}  // namespace
