#pragma once
// A floating text that pops up, shrinks away and hides itself ("No internet connection", "+5").
#include <string>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class UIMessage : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Text> _messageText;
    engine::Vector3 _starPos{0, 0, 0};
    engine::Vector3 _endPos{0, 150, 0};
    engine::Vector3 _startSize{0.3f, 0.3f, 0.3f};
    engine::Vector3 _zoomInSize{1.2f, 1.2f, 1.2f};
    engine::Vector3 _zoomOutSize{0.1f, 0.1f, 0.1f};
    float _zoomInDuration = 0.3f;
    float _zoomOutDuration = 0.7f;

    void Show(const std::string& msg);
    // Flies the text to a world position instead of the anchored end position.
    void Move(const std::string& msg, const engine::Vector3& pos);
    void Hide();
    void OnDisable() override;

private:
    engine::Sequence StartSequence(const std::string& msg);
    engine::Sequence _sequence;
};
