#pragma once
// A value chosen from a list of options. A click opens the list over everything on its canvas; picking an
// item sets the value and closes it, and a press outside closes it. Setting the value from code raises
// onValueChanged only when it changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    // Set in the scene
    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    SceneEvent<int> onValueChanged;

    int value() const { return _value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(_list); }

    void Start() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int _value = 0;
    Ref<GameObject> _list, _blocker;
};

}  // namespace engine
