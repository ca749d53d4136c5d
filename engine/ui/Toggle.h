#pragma once
// Toggles switch on a click; in a group at most one is on, and unless the group allows switching off,
// the one that is on stays on when clicked.
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;             // shown while on
    SceneEvent<bool> onValueChanged;  // raised with the new state

    bool isOn() const { return _isOn; }  // whether it is on
    // Raises onValueChanged only when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }  // sets it quietly
    ToggleGroup* group() const { return _group.get(); }     // its group, or null
    void SetGroup(ToggleGroup* group);                      // joins a group (null: none)

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // the one on may be clicked off

    void RegisterToggle(Toggle* t);    // adds a toggle
    void UnregisterToggle(Toggle* t);  // drops it
    // Switches the others off.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;                   // whether one is on
    std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on
    void SetAllTogglesOff(bool notify = true);   // switches every toggle off

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
