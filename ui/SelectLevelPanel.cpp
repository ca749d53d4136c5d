/*
 * Builds the paged level selector and passes card taps on to LevelSelection. Start launches a
 * routine that creates the pages and their toggles, waits for the end of the frame, then binds the
 * cards found on the pages to the level configurations in order. Readiness is reported only when
 * that routine ends, and the card listeners are taken off again on destruction.
 */
#include "ui/SelectLevelPanel.h"

#include <algorithm>

#include "core/AudioController.h"
#include "core/DataManager.h"
#include "services/AdsManager.h"
#include "services/NativeBannerController.h"
#include "ui/LevelSelection.h"
#include "ui/SettingPopup.h"
#include "ui/UILevel.h"
#include "ui/UnlockLevelPopup.h"

void SelectLevelPanel::Activate() {
    BasePanel::Activate();
    AdsManager::Instance()->HideMRec();
}

void SelectLevelPanel::Start() {
    StartCoroutine(IEStart());
}

// Level 9 gives 8 / 8 = page 1, and a level of 0 is held to page 0.
int SelectLevelPanel::StartPage(int currentLevel) {
    // Page p holds the levels 8p + 1 to 8p + 8, so level 8 is on page 0.
    return std::max(0, currentLevel - 1) / kCardsPerPage;
}

engine::Routine SelectLevelPanel::IEStart() {
    AudioController::Instance()->PlayMusic("SFX_Home");
    if (NativeBannerController* native = NativeBannerController::Instance()) native->ShowNativeBanner();
    AdsManager::Instance()->HideMRec();
    if (_settingButton)
        _settingButton->onClick.AddListener([this] { LevelSelection::OpenSettings(_settingPopup.get()); },
                                            this);

    DataManager* data = DataManager::Instance();
    const auto& configs = data->LevelConfigs();
    const int n = static_cast<int>(configs.size());
    engine::PagedScrollView* snap = _scrollSnap.get();
    // The extra page is there even when the levels fill their pages exactly: 16 levels give 3
    // pages, 10 give 2.
    const int pageCount = n / kCardsPerPage + 1;
    for (int p = 0; p < pageCount; ++p) {
        // Joining the group ties the page's toggle to the others, so that one is on at a time.
        if (_toggleGroup)
            if (engine::GameObject* t = engine::Instantiate(_togglePrefab, _toggleGroup->transform()))
                if (auto* toggle = t->GetComponent<engine::Toggle>()) toggle->SetGroup(_toggleGroup.get());
        if (snap) snap->AddPage(engine::Instantiate(_pagePrefab), p);
    }
    co_await engine::WaitForEndOfFrame();

    // With no page view there are no cards to bind, but the panel still reports ready so that
    // nobody waits for it forever.
    if (!snap || !snap->content) {
        _isReady = true;
        co_return;
    }
    std::vector<UILevel*> cards = snap->content->gameObject()->GetComponentsInChildren<UILevel>();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        UILevel* card = cards[static_cast<std::size_t>(i)];
        // Cards beyond the last level are hidden: 10 levels on two pages of eight leave 6 unused.
        // Levels count from 1, hence i + 1 below.
        if (i >= n) {
            card->gameObject()->SetActive(false);
            continue;
        }
        card->Init(i + 1, configs[static_cast<std::size_t>(i)].get());
        card->onSelected.AddListener(this, &SelectLevelPanel::OnLevelSelected);
        _levels.emplace_back(card);
    }
    snap->InitAt(StartPage(data->CurrentLevel()));
    if (_comingSoonRect && snap->content->childCount() > 0) {
        // The sign moves onto the last page so that it scrolls with it.
        engine::Transform* lastPage = snap->content->children().back();
        _comingSoonRect->SetParent(lastPage, false);
        _comingSoonRect->SetAnchoredPosition({0, 0});
    }
    _isReady = true;
}

void SelectLevelPanel::OnLevelSelected(const LevelSO* level, bool isUnlocked) {
    LevelSelection::Select(level, isUnlocked, _unlockLevelPopup.get(), this);
}

void SelectLevelPanel::OnDestroy() {
    // A card may be destroyed before the panel, so each reference is checked first.
    for (auto& card : _levels)
        if (UILevel* c = card.get()) c->onSelected.RemoveListener(this, &SelectLevelPanel::OnLevelSelected);
}
