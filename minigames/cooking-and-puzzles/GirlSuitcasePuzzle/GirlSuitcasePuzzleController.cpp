#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/GirlSuitcasePuzzleController.h"

#include "kit/SceneValue.h"

namespace Games::GirlSuitcasePuzzle {

void GirlSuitcasePuzzleController::OnEnable() {
    PuzzleController::OnEnable();
    // Without the suitcase nothing would ever let the items out.
    if (!_suitcase) Games::Common::ReportBadSceneValue(this, "_suitcase is not set: nothing is packed");
    if (Suitcase* s = _suitcase.get()) s->onOpened.Add(this, &GirlSuitcasePuzzleController::OnSuitcaseOpened);
    StartCoroutine(IEPack());
}

void GirlSuitcasePuzzleController::OnDisable() {
    PuzzleController::OnDisable();
    if (Suitcase* s = _suitcase.get())
        s->onOpened.Remove(this, &GirlSuitcasePuzzleController::OnSuitcaseOpened);
}

engine::Routine GirlSuitcasePuzzleController::IEPack() {
    // The items take their start poses where the scene laid them out when they start; only then are they
    // packed away.
    co_await engine::WaitForEndOfFrame{};
    if (!_suitcase) co_return;
    for (auto& i : _items)
        if (Games::Common::Item* item = i.get()) {
            item->gameObject()->SetActive(false);
            item->transform()->SetLocalPosition(engine::Vector3::zero());
        }
}

void GirlSuitcasePuzzleController::OnSuitcaseOpened() {
    for (auto& i : _items)
        if (Games::Common::Item* item = i.get()) {
            item->gameObject()->SetActive(true);
            item->OnBack();
        }
}

}  // namespace Games::GirlSuitcasePuzzle
