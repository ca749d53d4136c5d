#pragma once
// The first scene's loading bar. It fills over its duration on game time (so it stands still while the
// time scale is 0), then reorders the level list and hands over to the home screen.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "ui/BasePanel.h"

class LoadingPanel : public BasePanel {
public:
    static constexpr const char* kHomeScene = "Home";

    // Set in the scene
    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Text> _progressText;
    float _duration = 3.0f;

    void Start() override;

    // The percentage shown after `t` of `duration` seconds: the nearest whole number, halves to even.
    static std::string ProgressText(float t, float duration);

private:
    engine::Routine IELoading();
};
