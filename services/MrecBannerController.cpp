/*
 * Fits a canvas zone to an advert's height and takes it down on request. Only Start sizes it, so
 * the scene references must be set by then.
 */
#include "services/MrecBannerController.h"

#include "engine/render/Screen.h"
#include "services/AdsManager.h"
#include "services/NativeBannerController.h"

void MrecBannerController::Awake() {
    s_I = this;
}

void MrecBannerController::Start() {
    if (!_mrecBannerRect || !_canvasRect || engine::Screen::height() <= 0) return;
    // The advert's pixel height in canvas units, plus the margin.
    const float advertPixels = AdsManager::Instance()->GetMRecPixelSize().y;
    // 687.5 pixels on a 1280-pixel screen with a 1920-unit canvas: 1031.25 + 150 = 1181.25.
    const float height = advertPixels * _canvasRect->height() / engine::Screen::height() + kMargin;
    _mrecBannerRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    // With a centred pivot, this rests the zone's lower edge on its anchor.
    _mrecBannerRect->SetAnchoredPosition({_mrecBannerRect->anchoredPosition().x, height * 0.5f});
}

void MrecBannerController::HideBanner() {
    _isShow = false;
    StopAllCoroutines();
    AdsManager::Instance()->HideMRec();
    if (_mrecBannerZone) _mrecBannerZone->SetActive(false);
    if (auto* native = NativeBannerController::Instance()) native->HideNativeBanner();
}
