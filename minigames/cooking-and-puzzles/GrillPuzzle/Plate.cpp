/*
 * Takes dropped food as a child, keeps it inside the plate and counts the plate's own kind; Awake
 * has to come first, as it records the bounds and hides the pictures that CanAddFood reveals one
 * by one.
 */
#include "minigames/cooking-and-puzzles/GrillPuzzle/Plate.h"

#include "core/Utils.h"
#include "engine/physics/Collider2D.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Food.h"

namespace Games::GrillPuzzle {

void Plate::Awake() {
    Component::Awake();
    if (auto* c = GetComponent<engine::Collider2D>()) _bounds = c->bounds();
    for (auto& r : _foodRenderers)
        if (engine::SpriteRenderer* picture = r.get()) picture->gameObject()->SetActive(false);
}

bool Plate::CanAddFood(Food* food) {
    if (!food) return false;
    engine::Transform* t = food->transform();
    // Done before the kind is checked, so wrong food stays here too, although the result is false.
    t->SetParent(transform(), true);
    engine::Bounds b = food->Bounds();
    if (!Utils::IsObjectInside(_bounds, b)) {
        engine::Vector3 p = Utils::RandomPointInBounds(_bounds, b.extents);
        t->SetPosition({p.x, p.y, t->position().z});
    }
    if (food->id != _id) return false;
    const int capacity = static_cast<int>(_foodRenderers.size());
    if (_count < capacity)
        if (engine::SpriteRenderer* picture = _foodRenderers[static_cast<size_t>(_count)].get())
            picture->gameObject()->SetActive(true);
    ++_count;
    // Equality makes the event fire once: with two pictures, count 2 completes the plate and 3
    // does not.
    if (_count == capacity) {
        _isFulled = true;
        if (auto* tick = _tickDone.get()) tick->SetActive(true);
        onCompleted.Invoke();
    }
    return true;
}

}  // namespace Games::GrillPuzzle
