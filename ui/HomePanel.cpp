/*
 * Builds the level list page by page in a coroutine, then brings the scroll back to the saved
 * position, at once or by a glide. Start leads to BuildPages through IEStart, whose waits let the
 * layout settle before the scroll is set. Cards begin with blank pictures, which LateUpdate fills
 * in as they near the viewport. The position travels between visits in DataManager's CurrentPage,
 * read in IEStart and written in OnDestroy; 1 is the top of the list and 0 the bottom.
 */
#include "ui/HomePanel.h"

#include <cmath>

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "engine/core/Time.h"
#include "engine/tween/RenderTweens.h"
#include "engine/ui/UITweens.h"
#include "services/AdsManager.h"
#include "services/NativeBannerController.h"
#include "ui/LevelSelection.h"
#include "ui/SettingPopup.h"
#include "ui/UISpecialLevel.h"
#include "ui/UnlockNormalLevelPopup.h"

namespace {
// Has to match the cards in _pagePrefab: a card's level number is 9 * page + index + 1, so another
// count would skip or repeat levels.
constexpr int kCardsPerPage = 9;
// Room below the last full page, so its special card can scroll clear of the bottom bar.
constexpr float kLastPagePadding = 800;
}  // namespace

void HomePanel::Activate() {
    BasePanel::Activate();
    AdsManager::Instance()->HideMRec();
}

void HomePanel::Start() {
    StartCoroutine(IEStart());
}

engine::Routine HomePanel::IEStart() {
    AudioController::Instance()->PlayMusic("SFX_Home");
    if (NativeBannerController* native = NativeBannerController::Instance()) native->ShowNativeBanner();
    AdsManager::Instance()->HideMRec();
    if (_settingButton)
        _settingButton->onClick.AddListener([this] { LevelSelection::OpenSettings(_settingPopup.get()); },
                                            this);
    _scrollPosition = DataManager::Instance()->CurrentPage;
    // From here on OnDestroy may save the position. A panel destroyed earlier has not read the
    // saved value yet and would overwrite it.
    _isStarted = true;
    if (_scrollRect) {
        _scrollRect->onValueChanged.AddListener([this](engine::Vector2 p) { _scrollPosition = p.y; }, this);
        _scrollRect->onBeginDrag.AddListener(this, &HomePanel::OnBeginDrag);
        _scrollRect->onEndDrag.AddListener(this, &HomePanel::OnEndDrag);
    }
    if (_moveScrollButton) _moveScrollButton->onClick.AddListener([this] { OnMoveScrollClicked(); }, this);
    co_await engine::WaitForEndOfFrame();

    BuildPages();  // laid out at the end of this frame, so the next one draws the pictures in view
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();

    // Taken from the saved value and not from _scrollPosition, which the listener above may have
    // changed while the pages were laid out.
    const float target = DataManager::Instance()->CurrentPage;
    ScrollViewCustom* scroll = _scrollRect.get();
    if (!scroll) {
        _isReady = true;
        co_return;
    }
    if (_immediately) {
        scroll->SetVerticalNormalizedPosition(target);
        _isReady = true;
        co_return;
    }
    // The player sees the list glide from the top to where they left it, and cannot drag meanwhile.
    scroll->SetEnabled(false);
    scroll->SetVerticalNormalizedPosition(1);
    // Each frame closes a share of the remaining gap: at speed 3 and 1/60 s the share is 0.05, so
    // from 1 towards 0.4 the first step lands on 0.97.
    while (std::fabs(scroll->verticalNormalizedPosition() - target) > 0.001f) {
        const float position = scroll->verticalNormalizedPosition();
        // Clamped so that a long frame lands on the target instead of passing it.
        const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * _scrollSpeed);
        scroll->SetVerticalNormalizedPosition(position + (target - position) * step);
        co_await engine::WaitForNextFrame();
        // The view may be destroyed while the routine waits, so it is fetched again; without it
        // the routine ends and isReady stays false.
        scroll = _scrollRect.get();
        if (!scroll) co_return;
    }
    scroll->SetEnabled(true);
    _isReady = true;
}

void HomePanel::BuildPages() {
    DataManager* data = DataManager::Instance();
    if (_starText) _starText->text = std::to_string(data->TotalStar());
    if (!_contentRect) return;
    const auto& configs = data->LevelConfigs();
    const int n = static_cast<int>(configs.size());
    const int nearest = data->GetNearestLevel();
    // Rounded up: 65 levels give 73 / 9 = 8 pages, 63 give 71 / 9 = 7.
    const int pageCount = (n + kCardsPerPage - 1) / kCardsPerPage;
    auto* layout = _contentRect->gameObject()->GetComponent<engine::VerticalLayoutGroup>();

    for (int p = 0; p < pageCount; ++p) {
        engine::GameObject* page = engine::Instantiate(_pagePrefab, _contentRect.get());
        if (!page) return;
        page->transform()->SetSiblingIndex(p);
        // True when nine levels fall on this page: with 65 levels the page at index 7 would need
        // 72.
        const bool full = n >= kCardsPerPage * (p + 1);
        if (full && p == pageCount - 1 && layout) layout->padding.bottom = kLastPagePadding;

        std::vector<UILevelNew*> cards = page->GetComponentsInChildren<UILevelNew>();
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            UILevelNew* card = cards[static_cast<std::size_t>(i)];
            const int number = kCardsPerPage * p + i + 1;
            if (number > n) {
                card->gameObject()->SetActive(false);
                continue;
            }
            const LevelSO* level = configs[static_cast<std::size_t>(number - 1)].get();
            card->_pictureWhenShown = true;
            card->Init(number, level);
            // The cards of the last, partial page open their levels like any other.
            card->onSelected.AddListener(this, &HomePanel::OnLevelSelected);
            _levels.emplace_back(card);
            if (full && i == static_cast<int>(cards.size()) - 1)
                if (auto* special = dynamic_cast<UISpecialLevel*>(card)) _specialLevelUIs[level] = special;
            if (nearest > 0 && number == nearest) card->ShowNotiIcon();
        }
    }
}

void HomePanel::OnLevelSelected(const LevelSO* level, bool isUnlocked) {
    LevelSelection::Select(level, isUnlocked, _unlockNormalLevelPopup.get(), this);
}

void HomePanel::OnMoveScrollClicked() {
    if (!_scrollRect) return;
    if (_moveScrollButton) _moveScrollButton->gameObject()->SetActive(false);
    _moveScrollTween.Kill();
    _moveScrollTween = engine::DOVerticalNormalizedPos(_scrollRect.get(), 1, 0.5f);
}

void HomePanel::OnBeginDrag(engine::Vector2) {
    // The finger takes over: a running glide would pull against it, and a pending delayed call
    // would bring the button back during the drag.
    _moveScrollTween.Kill();
    _delayedShowMoveBtnTween.Kill();
    if (_moveScrollButton) _moveScrollButton->gameObject()->SetActive(false);
}

void HomePanel::OnEndDrag(engine::Vector2) {
    _delayedShowMoveBtnTween.Kill();
    // The position is read when the second is over, not at the release, so a list that has reached
    // 0.95 or more by then keeps the button hidden.
    _delayedShowMoveBtnTween =
        engine::DelayedCall(1.0f, [this] {
            if (_scrollRect && _moveScrollButton && _scrollRect->verticalNormalizedPosition() < 0.95f)
                _moveScrollButton->gameObject()->SetActive(true);
        }).SetTarget(this);
}

namespace {
constexpr int kNearbyPicturesPerFrame = 2;
}  // namespace

void HomePanel::LateUpdate() {
    DrawPicturesInView();
}

// Draws the pictures of the cards in the viewport, and a few a frame of those within half a viewport of
// it, so the next rows are ready before they scroll in; the rest stay blank until then.
void HomePanel::DrawPicturesInView() {
    if (_picturesDrawn >= _levels.size() || !_scrollRect) return;
    auto* view = engine::RectTransform::Of(_scrollRect->transform());
    if (!view) return;
    engine::Vector3 v[4];
    view->GetWorldCorners(v);
    const float margin = (v[1].y - v[0].y) * 0.5f;
    const float bottom = v[0].y - margin, top = v[1].y + margin;
    int nearby = kNearbyPicturesPerFrame;
    std::size_t drawn = 0;
    for (auto& ref : _levels) {
        UILevelNew* card = ref.get();
        // A destroyed card counts as drawn; otherwise the total would stay below the list's size
        // and the scan would go on each frame.
        if (!card || card->pictureDrawn()) {
            ++drawn;
            continue;
        }
        auto* rect = engine::RectTransform::Of(card->transform());
        if (!rect) continue;
        engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        if (c[1].y < bottom || c[0].y > top) continue;
        const bool inView = c[1].y >= v[0].y && c[0].y <= v[1].y;
        // Cards in view skip the decrement, so they are drawn in this frame whatever their number.
        // The others use up the quota: it passes at 2 and at 1, and at 0 the card waits for a
        // later frame.
        if (!inView && nearby-- <= 0) continue;
        card->DrawPicture();
        ++drawn;
    }
    _picturesDrawn = drawn;
}

void HomePanel::OnDestroy() {
    _moveScrollTween.Kill();
    _delayedShowMoveBtnTween.Kill();
    for (auto& card : _levels)
        if (UILevelNew* c = card.get()) c->onSelected.RemoveListener(this, &HomePanel::OnLevelSelected);
    // A scene unload still reads the view; a panel destroyed outright keeps what the view last reported.
    if (ScrollViewCustom* scroll = _scrollRect.get()) _scrollPosition = scroll->verticalNormalizedPosition();
    if (_isStarted && DataManager::HasInstance()) DataManager::Instance()->CurrentPage = _scrollPosition;
}
