/*
 * Keeps a chosen index into a list of options and builds the pop-up list at run time from plain UI
 * objects. Changes of value go through Set, which clamps, updates the caption and then notifies.
 * Show creates a blocker and a list under the root canvas and keeps a reference to both; the list
 * reference doubles as the open flag. Item clicks, blocker clicks and disabling all end in Hide,
 * which destroys the pair.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the index without raising onValueChanged, so listeners are not told that the choice
    // went away.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // With no options the index 0 is already out of range, so the caption text is cleared instead
    // of reading past the end.
    if (_value < 0 || _value >= static_cast<int>(options.size())) {
        if (captionText) captionText->text.clear();
        return;
    }
    if (captionText) captionText->text = options[_value].text;
    if (captionImage) {
        captionImage->sprite = options[_value].image;
        captionImage->SetEnabled(options[_value].image != nullptr);
    }
}

void Dropdown::Set(int v, bool notify) {
    // With five options, 9 becomes 4 and -1 becomes 0. The empty case is handled apart because
    // clamp needs its upper bound not to be below its lower one.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // An unchanged index skips the caption too, so code that edits `options` directly must call
    // RefreshShownValue itself.
    if (v == _value) return;
    _value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(v);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the root canvas, not under this object, so they have to be
    // removed explicitly.
    Hide();
}

void Dropdown::Show() {
    if (isExpanded() || options.empty()) return;
    auto* self = RectTransform::Of(transform());
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!self || !canvas) return;
    Transform* root = canvas->rootCanvas()->transform();

    // A clear full-canvas button under the list closes it on a press elsewhere.
    RectTransform* blocker = CreateUIObject("Blocker", root);
    blocker->SetAnchors({0, 0}, {1, 1});
    blocker->SetSizeDelta({0, 0});
    blocker->SetAnchoredPosition({0, 0});
    blocker->gameObject()->AddComponent<Image>()->color = Color::clear();
    blocker->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { Hide(); }, this);

    Rect r = self->rect();
    float itemH = r.height;
    RectTransform* list = CreateUIObject("Dropdown List", root);
    list->SetPivot({0.5f, 1});
    // Tall enough for every option at the drop-down's own height: three options at 40 units give
    // 120.
    list->SetSizeDelta({r.width, itemH * options.size()});
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    list->SetPosition((corners[0] + corners[3]) * 0.5f);  // under the drop-down's bottom edge
    list->SetLocalRotation(Quaternion::identity());
    list->SetLocalScale(Vector3::one());
    list->gameObject()->AddComponent<Image>()->color = Color(0.95f, 0.95f, 0.95f, 1);
    int fontSize = captionText ? captionText->fontSize : 36;
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item = CreateUIObject("Item " + std::to_string(i) + ": " + options[i].text, list);
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        item->SetSizeDelta({0, itemH});
        // Items hang from the list's top edge, so with a height of 40 item 2 sits at -80.
        item->SetAnchoredPosition({0, -itemH * static_cast<float>(i)});
        auto* bg = item->gameObject()->AddComponent<Image>();
        bg->color = static_cast<int>(i) == _value ? Color(0.8f, 0.85f, 1, 1) : Color(1, 1, 1, 1);
        int index = static_cast<int>(i);
        item->gameObject()->AddComponent<Button>()->onClick.AddListener(
            [this, index] {
                // Listeners of onValueChanged run while the list is still open. Picking the
                // current option raises nothing but still closes it.
                SetValue(index);
                Hide();
            },
            this);
        RectTransform* label = CreateUIObject("Item Label", item);
        label->SetAnchors({0, 0}, {1, 1});
        label->SetSizeDelta({0, 0});
        label->SetAnchoredPosition({0, 0});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = fontSize;
        text->raycastTarget = false;
    }
    _blocker = blocker->gameObject();
    _list = list->gameObject();
}

void Dropdown::Hide() {
    if (_list) Object::Destroy(_list.get());
    if (_blocker) Object::Destroy(_blocker.get());
    _list = nullptr;
    _blocker = nullptr;
}

}  // namespace engine
