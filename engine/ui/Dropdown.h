#pragma once
// A value chosen from a list of options. A click opens the list over everything on its canvas; picking an
// item sets the value and closes it, and a press outside closes it. Setting the value from code raises
// onValueChanged only when it changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

// A dropdown list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // One option: its text and an optional picture.
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    // Set in the scene
    std::vector<OptionData> options;  // in list order
    Ref<Text> captionText;            // shows the chosen option's text
    Ref<Image> captionImage;          // shows the chosen option's picture
    SceneEvent<int> onValueChanged;   // raised with the new index

    int value() const { return _value; }    // the chosen option's index
    void SetValue(int v) { Set(v, true); }  // chooses an option (clamped), raising onValueChanged
    void SetValueWithoutNotify(int v) { Set(v, false); }     // chooses it quietly
    void AddOptions(const std::vector<std::string>& texts);  // appends text options
    void ClearOptions();                                     // removes every option
    void RefreshShownValue();                                // shows the chosen option in the caption

    void Show();                                                  // opens the list
    void Hide();                                                  // closes it
    bool isExpanded() const { return static_cast<bool>(_list); }  // the list is open

    void Start() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int _value = 0;
    Ref<GameObject> _list, _blocker;
};

}  // namespace engine
