/*
 * Adds a landing effect and a closing picture to the base puzzle. Start hooks a handler to the
 * onHolded of each piece that is set and keeps its token at the piece's index, which OnDestroy
 * uses to take it off again. Completing the level shows the picture and hides the boxes.
 */
#include "kit/PicturePuzzleController.h"

#include "engine/pool/ObjectPool.h"
#include "kit/ItemBox.h"

void PicturePuzzleController::Start() {
    PuzzleController::Start();
    // Unset pieces keep a 0 here, so index i means the same piece in both lists.
    _holdedTokens.assign(_items.size(), 0);
    for (size_t i = 0; i < _items.size(); ++i) {
        Games::Common::Item* item = _items[i].get();
        if (!item) continue;
        engine::Ref<Games::Common::Item> ref(item);
        _holdedTokens[i] = item->onHolded.Add(
            [this, ref](const Games::Common::SlotData& slot) { OnItemHolded(ref.get(), slot); }, this);
    }
}

void PicturePuzzleController::OnDestroy() {
    PuzzleController::OnDestroy();
    for (size_t i = 0; i < _items.size() && i < _holdedTokens.size(); ++i)
        if (Games::Common::Item* item = _items[i].get()) item->onHolded.Remove(_holdedTokens[i]);
    _holdedTokens.clear();
}

void PicturePuzzleController::OnItemHolded(Games::Common::Item* item, const Games::Common::SlotData& slot) {
    if (!_holdedVfx.valid()) return;
    // A slot's position is in its box's space: the effect goes where the piece now stands.
    engine::Vector3 at = slot.position;
    // With an unturned, unscaled box at (2, 1, 0), a slot at (1, 0, 0) gives (3, 1, 0). Without a
    // piece or box the slot position is used as it is.
    if (item)
        if (Games::Common::ItemBox* box = item->currentBox.get())
            at = box->transform()->TransformPoint(slot.position);
    engine::ObjectPool::Spawn(_holdedVfx, at, engine::Quaternion::identity());
}

void PicturePuzzleController::CompleteLevel() {
    PuzzleController::CompleteLevel();
    if (engine::GameObject* picture = _pictureObj.get()) picture->SetActive(true);
    if (engine::GameObject* boxes = _boxHolder.get()) boxes->SetActive(false);
}
