/*
 * Keeps a toggle's state, its graphic and its group in step. A click reaches Set, which changes
 * the toggle and then has the group switch the others off. The group writes their state directly,
 * because Set would refuse to switch off a grouped toggle.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::Awake() {
    if (graphic) graphic->SetEnabled(_isOn);
}

void Toggle::OnDestroy() {
    if (_group) _group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (_group.get() == g) return;
    if (_group) _group->UnregisterToggle(this);
    _group = g;
    if (g) {
        g->RegisterToggle(this);
        // Joining while on switches the other members off, so the latest one to join wins.
        if (_isOn) g->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    // The group keeps its one toggle on unless it allows none.
    if (!on && _group && _group->isActiveAndEnabled() && !_group->allowSwitchOff) return;
    _isOn = on;
    if (graphic) graphic->SetEnabled(on);
    // The others hear that they are off before this toggle reports that it is on.
    if (on && _group) _group->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::none_of(_toggles.begin(), _toggles.end(), [&](auto& r) { return r.get() == t; }))
        _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle no longer exists are swept out as well.
    std::erase_if(_toggles, [&](auto& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Listeners may join or leave the group during the loop, so it runs over a copy.
    auto copy = _toggles;
    for (auto& t : copy)
        if (t && t.get() != on && t->_isOn) {
            t->_isOn = false;
            if (t->graphic) t->graphic->SetEnabled(false);
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](auto& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : _toggles)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto copy = _toggles;
    for (auto& t : copy)
        if (t && t->_isOn) {
            t->_isOn = false;
            if (t->graphic) t->graphic->SetEnabled(false);
            if (notify) t->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
