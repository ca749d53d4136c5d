/*
 * Runs the loading bar as a coroutine begun in Start, showing the progress once per frame and then
 * handing over to the home scene. Text and slider are both optional.
 */
#include "ui/LoadingPanel.h"

#include <cmath>

#include "core/AdsCalls.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneLoaderManager.h"

void LoadingPanel::Start() {
    BasePanel::Start();
    StartCoroutine(IELoading());
}

std::string LoadingPanel::ProgressText(float t, float duration) {
    float percent = t / duration * 100.0f;
    // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    return engine::Format("{0}%", static_cast<int>(std::nearbyint(percent)));
}

engine::Routine LoadingPanel::IELoading() {
    float t = 0;
    // Progress is shown before the frame's time is added, so 100% is not reached by the end: at 60
    // frames a second a bar of 0.5 seconds stops at 29/30, or 97%. A duration of zero or less
    // skips the loop, and with it the division.
    while (t < _duration) {
        if (_progressText) _progressText->text = ProgressText(t, _duration);
        if (_progressSlider) _progressSlider->SetValue(t / _duration);
        t += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame{};
    }
    AdsCalls::ShowAOA(false);
    co_await engine::WaitForEndOfFrame{};
    // Reordered before the load starts, so that the home scene is built from the new order.
    DataManager::Instance()->UpdateSortingLevel();
    SceneLoaderManager::Instance()->LoadScene(kHomeScene,
                                              [] { GameManager::Instance()->UpdateState(GameState::Start); });
}
