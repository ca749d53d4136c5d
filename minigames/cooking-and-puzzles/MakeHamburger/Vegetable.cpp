/*
 * Takes a vegetable from its board to its bowl. SetToCuttingBoard() locks it, hands it to the
 * knife and announces the board; ShowSlice() changes the picture, and FinishCut() unlocks the
 * vegetable and opens the slice box. Filling that box calls Finish(), which locks it for good and
 * tells the step.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/Vegetable.h"

#include "minigames/cooking-and-puzzles/MakeHamburger/Knife.h"

namespace Games::MakeHamburger {

void Vegetable::SetToCuttingBoard() {
    Common::Item* item = _item.get();
    if (item) item->EnableSelectable(false, false);
    if (Knife* knife = _knife.get()) knife->SetVegetable(this);
    onSetToCuttingBoardEvent.Invoke(item ? item->BoxId() : std::string());
}

void Vegetable::ShowSlice() {
    _isCut = true;
    engine::SpriteRenderer* r = _spriteRenderer.get();
    if (r && _sliceSprite) r->sprite = _sliceSprite;
    // The collider takes the outline of the sliced picture; if the sprite has no shape, the old
    // outline stays.
    if (engine::PolygonCollider2D* collider = _collider.get(); collider && _sliceSprite) {
        auto shapes = engine::PolygonCollider2D::PhysicsShapesOf(*_sliceSprite);
        if (!shapes.empty()) {
            physicsShape = shapes.front();
            collider->SetPath(0, physicsShape);
        }
    }
    if (engine::GameObject* t = trash.get()) t->SetActive(true);
}

void Vegetable::FinishCut() {
    if (Common::Item* item = _item.get()) item->EnableSelectable(true, false);
    if (Common::ItemBox* box = _sliceItemBox.get()) {
        box->gameObject()->SetActive(true);
        // Keeps a repeated FinishCut() from finishing the vegetable twice.
        box->onFillFull.RemoveAllListeners();
        box->onFillFull.AddListener(this, &Vegetable::Finish);
    }
}

void Vegetable::Finish() {
    if (Common::Item* item = _item.get()) item->EnableSelectable(false, false);
    onFinishEvent.Invoke();
}

}  // namespace Games::MakeHamburger
