/*
 * Drives the leg level through events from socks, tools and pimples. Tools and socks report a grab
 * as true and a release as false, and progress is judged on the release. A finished tool tidies
 * its layer, closes the step and goes back to the tray. The hair layer passes from long hair to
 * stubble, then to the shaved texture, and is faded by the machine. The same handlers serve both
 * legs, so the current step decides which leg's layers are changed.
 */
#include "minigames/care/ShaveLegs/ShaveLegsController.h"
#include "kit/Listen.h"

#include <algorithm>
#include <string>

using namespace engine;
using Games::MakeupCleaning::Pimple;
using Games::MakeupCleaning::PimpleState;

namespace Games::ShaveLegs {

namespace {

// The right leg's tasks, one step each; every other step of the same tool is the left leg's.
constexpr int kRightShowerStep = 2;
constexpr int kRightElectricShaverStep = 3;
constexpr int kRightCreamStep = 4;
constexpr int kRightRazorStep = 5;
constexpr int kRightMachineStep = 6;
constexpr float kFadeTime = 0.5f;

using Common::Listen;

void Fade(const Ref<::PaintableTexture>& layer) {
    if (::PaintableTexture* l = layer.get()) l->Fade(kFadeTime, 0.0f);
}

// With no texture given, a null pointer goes on to FillTexture; the foam and whitening calls use
// that form for an even coat.
void Fill(const Ref<::PaintableTexture>& layer, const std::shared_ptr<Texture2D>& texture = nullptr) {
    if (::PaintableTexture* l = layer.get()) l->FillTexture(texture);
}

}  // namespace

void ShaveLegsController::Start() {
    CleaningController::Start();
    LogMissingValues();
    Subscribe(true);
}

void ShaveLegsController::OnDestroy() {
    CleaningController::OnDestroy();
    Subscribe(false);
}

// One list serves both adding and removing, so the two cannot drift apart. The null checks here
// also cover the tool handlers, which use their tool without testing it: a tool that was not set
// gets no listener.
void ShaveLegsController::Subscribe(bool on) {
    using C = ShaveLegsController;
    if (auto* s = _rightSockItem.get()) Listen(on, s->onSelected, this, &C::OnRightSockSelected);
    if (auto* s = _leftSockItem.get()) Listen(on, s->onSelected, this, &C::OnLeftSockSelected);
    if (auto* t = _shower.get()) Listen(on, t->onSelected, this, &C::OnShowerSelected);
    if (auto* t = _electricShaver.get()) Listen(on, t->onSelected, this, &C::OnElectricShaverSelected);
    if (auto* t = _shavingCream.get()) Listen(on, t->onSelected, this, &C::OnShavingCreamSelected);
    if (auto* t = _shaver.get()) Listen(on, t->onSelected, this, &C::OnShaverSelected);
    if (auto* t = _machine.get()) Listen(on, t->onSelected, this, &C::OnMachineSelected);
    if (auto* t = _pimpleCream.get()) Listen(on, t->onSelected, this, &C::OnPimpleCreamSelected);
    if (auto* t = _whiteningCream.get()) Listen(on, t->onSelected, this, &C::OnWhiteningCreamSelected);
    for (const auto& pimple : _pimples)
        if (Pimple* p = pimple.get()) Listen(on, p->onStateChanged, this, &C::OnPimpleStateChanged);
    for (const auto& sock : _socks)
        if (auto* s = sock.get()) Listen(on, s->onSelected, this, &C::OnSockSelected);
}

// A scene that lacks a piece still plays as far as it can; the log says what is missing.
void ShaveLegsController::LogMissingValues() const {
    auto missing = [](bool set, const char* field) {
        if (!set) Debug::LogError(std::string("ShaveLegs: ") + field + " is not set");
    };
    missing(_rightSockItem.get(), "_rightSockItem");
    missing(_leftSockItem.get(), "_leftSockItem");
    missing(_shower.get(), "_shower");
    missing(_electricShaver.get(), "_electricShaver");
    missing(_shavingCream.get(), "_shavingCream");
    missing(_shaver.get(), "_shaver");
    missing(_machine.get(), "_machine");
    missing(_pimpleCream.get(), "_pimpleCream");
    missing(_whiteningCream.get(), "_whiteningCream");
    missing(_cleanLegsTexture.get(), "_cleanLegsTexture");
    if (_legHairTextures.size() != 4)
        Debug::LogError("ShaveLegs: _legHairTextures holds " + std::to_string(_legHairTextures.size()) +
                        " textures, needs 4");
    if (_poresTextures.size() != 2)
        Debug::LogError("ShaveLegs: _poresTextures holds " + std::to_string(_poresTextures.size()) +
                        " textures, needs 2");
    if (_checkColliders.size() != 2)
        Debug::LogError("ShaveLegs: _checkColliders holds " + std::to_string(_checkColliders.size()) +
                        " objects, needs 2");
}

// An index past the end gives null instead of reading outside the list. With two textures set,
// index 3 returns null, and Fill then acts as if no texture had been named.
std::shared_ptr<Texture2D> ShaveLegsController::HairTexture(size_t index) const {
    return index < _legHairTextures.size() ? _legHairTextures[index] : nullptr;
}

std::shared_ptr<Texture2D> ShaveLegsController::PoresTexture(size_t index) const {
    return index < _poresTextures.size() ? _poresTextures[index] : nullptr;
}

void ShaveLegsController::ShowCheckCollider(size_t index, bool show) {
    if (index >= _checkColliders.size()) return;
    if (GameObject* go = _checkColliders[index].get()) go->SetActive(show);
}

// Missing pimples count as healed, and an empty list gives true, so a gap in the scene cannot hold
// up the step.
bool ShaveLegsController::AllPimplesHealed() const {
    return std::all_of(_pimples.begin(), _pimples.end(),
                       [](const Ref<Pimple>& p) { return !p || p->IsHealed(); });
}

void ShaveLegsController::OnSockReleased(Common::Item* sock) {
    // Dropped anywhere but back on the leg: it is off.
    if (sock && !sock->IsHolded()) HandleStepCompleted();
}

void ShaveLegsController::OnRightSockSelected(bool selected) {
    if (!selected) OnSockReleased(_rightSockItem.get());
}

void ShaveLegsController::OnLeftSockSelected(bool selected) {
    if (!selected) OnSockReleased(_leftSockItem.get());
}

void ShaveLegsController::OnShowerSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* shower = _shower.get();
    if (shower->IsCompleted()) {
        // The step has to be read before HandleStepCompleted closes it. At step 2 the right dirt
        // fades; at step 8 the comparison fails and the left dirt fades.
        Fade(CurrentStep() == kRightShowerStep ? _rightDirtyTexture : _leftDirtyTexture);
        HandleStepCompleted();
    }
    // Runs for unfinished work too, so a tool released early still returns and can be picked up
    // again.
    shower->OnBack(true);
}

void ShaveLegsController::OnElectricShaverSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* shaver = _electricShaver.get();
    if (shaver->IsCompleted()) {
        // Filling replaces whatever the strokes left with even stubble, which is the layer the
        // razor step starts from. Step 3 takes texture 0 for the right leg, step 9 takes texture 1
        // for the left.
        if (CurrentStep() == kRightElectricShaverStep)
            Fill(_rightLegHairTexture, HairTexture(0));
        else
            Fill(_leftLegHairTexture, HairTexture(1));
        HandleStepCompleted();
    }
    shaver->OnBack(true);
}

void ShaveLegsController::OnShavingCreamSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* cream = _shavingCream.get();
    if (cream->IsCompleted()) {
        // An even lather over the whole leg, whatever the strokes left.
        Fill(CurrentStep() == kRightCreamStep ? _rightLegFoamTexture : _leftLegFoamTexture);
        HandleStepCompleted();
    }
    cream->OnBack(true);
}

void ShaveLegsController::OnShaverSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* razor = _shaver.get();
    if (razor->IsCompleted()) {
        // Kept in a variable because foam, hair and counter must all belong to the same leg. For
        // the right leg the hair index is 2 and the pores index 0; for the left they are 3 and 1.
        const bool right = CurrentStep() == kRightRazorStep;
        Fade(right ? _rightLegFoamTexture : _leftLegFoamTexture);
        Fill(right ? _rightLegHairTexture : _leftLegHairTexture, HairTexture(right ? 2 : 3));
        // From now on the leg is clean when only its pores are left.
        if (ChangeCounter* counter = (right ? _rightLegChangeCounter : _leftLegChangeCounter).get())
            counter->SetReferenceTexture(PoresTexture(right ? 0 : 1));
        HandleStepCompleted();
    }
    razor->OnBack(true);
}

void ShaveLegsController::OnMachineSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* machine = _machine.get();
    if (machine->IsCompleted()) {
        if (CurrentStep() == kRightMachineStep) {
            Fade(_rightLegHairTexture);
            // The zones are swapped so that the tools now meet the left leg instead of the
            // finished right one.
            ShowCheckCollider(0, false);
            ShowCheckCollider(1, true);
        } else {
            Fade(_leftLegHairTexture);
            // The left leg ends the work of all five leg tools, so they make room in the tray for
            // the two creams.
            for (auto* tool : {_shower.get(), _electricShaver.get(), _shavingCream.get(), _shaver.get(),
                               _machine.get()})
                if (tool) tool->OnHide();
            if (auto* t = _pimpleCream.get()) t->OnShow();
            if (auto* t = _whiteningCream.get()) t->OnShow();
            // The left zone is still on from the swap after the right leg, so both legs are now
            // open to the creams.
            ShowCheckCollider(0, true);
        }
        HandleStepCompleted();
    }
    // Also after the put-away just above: that ends later and leaves the machine hidden.
    machine->OnBack(true);
}

void ShaveLegsController::OnPimpleCreamSelected(bool selected) {
    if (selected) return;
    MakeupCleaning::PimpleTool* cream = _pimpleCream.get();
    // If the tube is put down while a pimple is still soaking, this test fails and the step stays
    // open for OnPimpleStateChanged to close.
    if (cream->IsCompleted() && AllPimplesHealed()) HandleStepCompleted();
    cream->OnBack(true);
}

// The cream may finish its work after the tube has been put down: the last pimple to heal completes the
// step then.
void ShaveLegsController::OnPimpleStateChanged(PimpleState state) {
    (void)state;
    MakeupCleaning::PimpleTool* cream = _pimpleCream.get();
    // While the cream is in use, the release handler decides instead, so the step is not closed
    // under the player's hand.
    if (cream && cream->IsActivated()) return;
    if (!AllPimplesHealed()) return;
    if (::PaintableTexture* clean = _cleanLegsTexture.get()) clean->gameObject()->SetActive(true);
    HandleStepCompleted();
}

void ShaveLegsController::OnWhiteningCreamSelected(bool selected) {
    if (selected) return;
    Common::CleaningTool* cream = _whiteningCream.get();
    // An unfinished whitening sends the tube back for another try. A finished one skips OnBack and
    // hides the tube for good.
    if (!cream->IsCompleted()) {
        cream->OnBack(true);
        return;
    }
    if (GameObject* fx = _cleaningEffect.get()) fx->SetActive(true);
    // The new socks must be visible before the step closes, as the next step consists of putting
    // them on.
    for (const auto& sock : _socks)
        if (auto* s = sock.get()) s->gameObject()->SetActive(true);
    Fill(_cleanLegsTexture);
    if (auto* t = _pimpleCream.get()) t->OnHide();
    cream->OnHide();
    HandleStepCompleted();
}

void ShaveLegsController::OnSockSelected(bool selected) {
    if (selected) return;
    // Both socks share this handler, so every release checks the whole set. Placing the first sock
    // finds the second still loose and does nothing; placing the second closes the step.
    bool allPlaced = std::all_of(_socks.begin(), _socks.end(),
                                 [](const Ref<Common::Item>& s) { return !s || s->IsHolded(); });
    if (allPlaced) HandleStepCompleted();
}

}  // namespace Games::ShaveLegs
