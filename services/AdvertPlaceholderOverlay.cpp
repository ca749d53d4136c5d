#include "services/AdvertPlaceholderOverlay.h"

#include <cmath>

#include "engine/platform/Desktop.h"
#include "engine/placeholder/PlaceholderUI.h"

using namespace engine;

void AdvertPlaceholderOverlay::Awake() {
    Canvas* canvas = PlaceholderUI::CreateOverlayCanvas("AdvertPlaceholder", transform(), kSortingOrder);
    Image* cover = PlaceholderUI::CreateBlock("Cover", canvas->transform(), {0, 0}, Color(0.08f, 0.08f, 0.12f, 0.92f));
    PlaceholderUI::Stretch(cover->rectTransform());
    cover->raycastTarget = true;  // swallows every touch while it shows
    _label = PlaceholderUI::CreateLabel("Label", cover->transform(), "", 64, {1000, 400});
    _cover = cover;
    cover->gameObject()->SetActive(false);
    platform::PlaceholderAdvert::onVisibilityChanged.Add(this, &AdvertPlaceholderOverlay::OnVisibilityChanged);
}

void AdvertPlaceholderOverlay::OnDestroy() {
    // Without this the event would keep calling a destroyed component.
    platform::PlaceholderAdvert::onVisibilityChanged.Remove(this, &AdvertPlaceholderOverlay::OnVisibilityChanged);
}

void AdvertPlaceholderOverlay::OnVisibilityChanged(bool visible, const std::string& format, double seconds) {
    Image* cover = _cover.get();
    if (!cover) return;
    _format = format.empty() ? std::string("Advert") : format;
    // Unscaled time, so the countdown goes on while the game is paused.
    _endsAt = Time::unscaledTimeAsDouble() + seconds;
    // The seconds left are never below 0, so -1 forces the next ShowText to write.
    _shownSeconds = -1;
    cover->gameObject()->SetActive(visible);
    if (visible) ShowText();
}

void AdvertPlaceholderOverlay::Update() {
    if (isShowing()) ShowText();
}

// Rewritten only when the whole seconds left change.
void AdvertPlaceholderOverlay::ShowText() {
    // Rounded up: 2.1 s left reads 3, and 0 appears only once the end is reached.
    int left = std::max(0, static_cast<int>(std::ceil(_endsAt - Time::unscaledTimeAsDouble())));
    if (left == _shownSeconds) return;
    _shownSeconds = left;
    if (Text* label = _label.get())
        label->text = _format + " advert playing\n(stand-in)\n" + std::to_string(left) + " s";
}

const std::string& AdvertPlaceholderOverlay::shownText() const {
    static const std::string kNone;
    return _label ? _label->text : kNone;
}
