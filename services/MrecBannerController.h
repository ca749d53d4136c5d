#pragma once
// Sizes the screen zone kept free for a medium-rectangle advert: the advert's height in canvas units plus
// a margin. No medium rectangle is ever shown, so the zone has nothing to show.
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "services/ClassInstance.h"

class MrecBannerController : public engine::Component {
public:
    // Canvas units added to the advert's height.
    static constexpr float kMargin = 150;

    static MrecBannerController* I() { return s_I.get(); }

    // Set in the scene
    engine::Ref<engine::GameObject> _mrecBannerZone;
    engine::Ref<engine::RectTransform> _mrecBannerRect;
    engine::Ref<engine::RectTransform> _canvasRect;

    bool isShow() const { return _isShow; }

    // For binding in scenes: hides the medium rectangle and the zone.
    void HideBanner();

    void Awake() override;
    void Start() override;

private:
    static inline ClassInstance<MrecBannerController> s_I;
    bool _isShow = false;
};
