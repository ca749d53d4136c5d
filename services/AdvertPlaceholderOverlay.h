#pragma once
// What the desktop stand-in shows while its advert "plays": a full-screen cover above every canvas naming
// the advert's format and counting down its seconds. It takes every touch while it shows.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"

class AdvertPlaceholderOverlay : public engine::Component {
public:
    // Above the scene curtain and every popup.
    static constexpr int kSortingOrder = 5000;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool isShowing() const { return _cover && _cover->gameObject()->activeSelf(); }
    const std::string& shownText() const;

private:
    void OnVisibilityChanged(bool visible, const std::string& format, double seconds);
    void ShowText();

    engine::Ref<engine::Image> _cover;
    engine::Ref<engine::Text> _label;
    std::string _format;
    double _endsAt = 0;
    int _shownSeconds = -1;
};
