/*
 * Turns presses into pours and releases into checks for a solved sub-level. A press chooses the
 * source vessel and hands it the touched cup through Pour; the release sends that vessel Back,
 * then compares the cups with their mean. Passing that check sets _isCompleted, after which Update
 * ignores input, and starts the coroutine that ends by raising onCompleted.
 */
#include "minigames/cooking-and-puzzles/JuiceSort/Level.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Games::JuiceSort {

void Level::Start() {
    _camera = engine::Camera::main();
}

void Level::Update() {
    if (_isCompleted) return;
    if (engine::Input::GetMouseButtonDown(0))
        OnPress();
    else if (engine::Input::GetMouseButtonUp(0))
        OnRelease();
}

void Level::OnPress() {
    engine::Camera* camera = _camera.get();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // A zero direction makes the ray test just the point under the finger.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, engine::Vector2::zero(),
                                                          engine::Physics2D::kUnlimited, _layerMask);
    if (!hit.collider) return;
    Cup* cup = hit.collider->GetComponent<Cup>();
    if (!cup || cup->IsFull()) return;

    Bottle* source = _bottle.get();
    if (!source || source->IsEmpty()) {
        // The bottle is done: the fullest cup pours; among equals the one listed last.
        _byLevel.clear();
        for (auto& c : _cups)
            if (c) _byLevel.push_back(c.get());
        if (_byLevel.empty()) return;
        std::stable_sort(_byLevel.begin(), _byLevel.end(),
                         [](const Cup* a, const Cup* b) { return a->FillAmount() < b->FillAmount(); });
        // The stable sort keeps equal cups in list order, so levels of 0.1 and 0.1 leave the
        // second cup at the back.
        source = _byLevel.back();
        if (source == cup) {
            _currentBottle = {};
            return;
        }
    }
    _currentBottle = source;
    source->Pour(cup);
}

void Level::OnRelease() {
    if (Bottle* current = _currentBottle.get())
        if (!current->IsEmpty()) current->Back();
    _currentBottle = {};

    Bottle* bottle = _bottle.get();
    if (!bottle || !bottle->IsEmpty() || _cups.empty()) return;
    float mean = 0;
    // A missing cup adds nothing yet still counts in the divisor; the next loop then returns on
    // it, so that mean is not used.
    for (auto& c : _cups) mean += c ? c->FillAmount() : 0.0f;
    mean /= static_cast<float>(_cups.size());
    // With a tolerance of 0.05, levels 0.30 and 0.38 pass, each 0.04 from the mean of 0.34; 0.30
    // and 0.42 fail at 0.06.
    for (auto& c : _cups)
        if (!c || c->IsEmpty() || std::fabs(c->FillAmount() - mean) > _tolerance) return;

    for (auto& c : _cups) c->OnFilled(mean);
    _isCompleted = true;
    StartCoroutine(IEComplete());
}

engine::Routine Level::IEComplete() {
    co_await engine::WaitForSeconds(1.0f);
    for (auto& c : _cups)
        if (c) c->OnDrink();
    co_await engine::WaitUntil([this] {
        return std::all_of(_cups.begin(), _cups.end(),
                           [](const engine::Ref<Cup>& c) { return !c || c->IsDrinked(); });
    });
    // Sub-level 3 keeps its cups in place and skips the wait for them to leave.
    if (_level != 3) {
        for (auto& c : _cups)
            if (c) c->Hide();
        co_await engine::WaitForSeconds(1.0f);
    }
    onCompleted.Invoke(_level);
}

}  // namespace Games::JuiceSort
