/*
 * Turns events from the pieces of each part into that part's finished signal. Every step
 * subscribes in OnEnable and removes the same receiver and handler in OnDisable, so a hidden part
 * does not react. Steps with several pieces check the whole list again on each event, while the
 * others finish on a single one.
 */
#include "minigames/cooking-and-puzzles/PeachJamMaking/Steps.h"

#include <algorithm>

using namespace engine;

namespace Games::PeachJamMaking {

void GatherStep::OnEnable() {
    for (const auto& p : _peaches)
        if (Common::Item* item = p.get()) item->onHolded.Add(this, &GatherStep::OnPeachHolded);
}

void GatherStep::OnDisable() {
    for (const auto& p : _peaches)
        if (Common::Item* item = p.get()) item->onHolded.Remove(this, &GatherStep::OnPeachHolded);
}

void GatherStep::OnPeachHolded(const Common::SlotData&) {
    // The list is rescanned instead of counted, so a piece that is lifted and placed again cannot
    // be counted twice. An empty reference does not hold the step back.
    bool loose = std::any_of(_peaches.begin(), _peaches.end(),
                             [](const Ref<Common::Item>& p) { return p && !p->IsHolded(); });
    if (!loose) onFinished.Invoke(_step);
}

void Step2::OnEnable() {
    for (const auto& p : _peaches)
        if (Peach* peach = p.get()) peach->onHolded.Add(this, &Step2::OnPeachHolded);
}

void Step2::OnDisable() {
    for (const auto& p : _peaches)
        if (Peach* peach = p.get()) peach->onHolded.Remove(this, &Step2::OnPeachHolded);
}

void Step2::OnPeachHolded(const Common::SlotData&) {
    // Being held is not enough here, since a peach lying in the basin is held too. Only
    // Dish::OnHolded, through OnPlaced, brings a peach to Done.
    bool done = std::all_of(_peaches.begin(), _peaches.end(), [](const Ref<Peach>& p) {
        return !p || p->CurrentState() == Peach::State::Done;
    });
    if (done) onFinished.Invoke(_step);
}

void Step4::OnEnable() {
    // The cast makes the receiver's type match the class of the inherited handler; OnDisable has
    // to pass the same pair.
    if (Pot* pot = _pot.get()) pot->onCompleted.Add(static_cast<BaseStep*>(this), &BaseStep::OnStepFinished);
}

void Step4::OnDisable() {
    if (Pot* pot = _pot.get()) pot->onCompleted.Remove(static_cast<BaseStep*>(this), &BaseStep::OnStepFinished);
}

void Step5::OnEnable() {
    if (Cooker* c = _cooker.get()) c->onCompleted.Add(static_cast<BaseStep*>(this), &BaseStep::OnStepFinished);
}

void Step5::OnDisable() {
    if (Cooker* c = _cooker.get())
        c->onCompleted.Remove(static_cast<BaseStep*>(this), &BaseStep::OnStepFinished);
}

void Step6::OnEnable() {
    if (Common::Item* lid = _lidJar.get()) lid->onHolded.Add(this, &Step6::OnLidHolded);
}

void Step6::OnDisable() {
    if (Common::Item* lid = _lidJar.get()) lid->onHolded.Remove(this, &Step6::OnLidHolded);
}

void Step6::OnLidHolded(const Common::SlotData&) {
    onFinished.Invoke(_step);
}

}  // namespace Games::PeachJamMaking
