/*
 * Changes the dog's look in answer to its tools and to scene events, by fading sprites and by
 * showing the bandage graphics, whose active state is the only record of which wounds are covered.
 */
#include "minigames/care/HelpTheDog/DogSkin.h"

#include <algorithm>

#include "engine/tween/RenderTweens.h"
#include "minigames/care/HelpTheDog/DogTools.h"

using namespace engine;

namespace Games::HelpTheDog {

bool DogSkin::DoSmoothHair(float step) {
    SpriteRenderer* fur = sprFur.get();
    if (!fur) return false;
    fur->color.a = Mathf::Clamp01(fur->color.a - step);
    // The clamp makes the exact comparison work: alpha 0.05 less a step of 0.1 becomes 0, not
    // -0.05.
    return fur->color.a == 0.0f;
}

std::pair<int, bool> DogSkin::TryEnableBandage(const BandageTool& bandageTool) {
    const Vector3 point = bandageTool.GetPointCheck();
    int placed = 0;
    for (BandageArea& area : bandageAreas) {
        if (area.IsHandled() || !area.CheckInside(point)) continue;
        area.SetActiveGraphic(true);
        if (ParticleSystem* fx = fxBandage.get()) fx->Play();
        ++placed;
    }
    // Counts wounds bandaged earlier too, and is true for an empty list.
    bool all = std::all_of(bandageAreas.begin(), bandageAreas.end(),
                           [](const BandageArea& a) { return a.IsHandled(); });
    return {placed, all};
}

void DogSkin::DoSad(float duration) {
    if (SpriteRenderer* happy = sprHappy.get()) DOFade(happy, 0.0f, duration);
    // The incoming face takes half the time, so it is fully there before the old one has gone.
    if (SpriteRenderer* sad = sprSad.get()) DOFade(sad, 1.0f, duration / 2);
}

void DogSkin::DoHappy(float duration) {
    if (SpriteRenderer* happy = sprHappy.get()) DOFade(happy, 1.0f, duration / 2);
    if (SpriteRenderer* sad = sprSad.get()) DOFade(sad, 0.0f, duration);
}

void DogSkin::DoSuffleHair() {
    SpriteRenderer* fur = sprFur.get();
    if (!fur) return;
    fur->gameObject()->SetActive(true);
    fur->color.a = 0;
    DOFade(fur, 1.0f, 0.5f);
}

}  // namespace Games::HelpTheDog
