#pragma once
// The pot: each ingredient that lands changes the broth at its place, and Boil brings both halves to the
// boil. Its renderers are taken in hierarchy order: slot i's broth at index i, the boiling layers at 2, 3.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kit/ItemBox.h"

namespace Games::HotpotParty {

class Hotpot : public Games::Common::ItemBox {
public:
    static constexpr int kFirstBoilIndex = 2;

    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _waterSprites;  // the broth's look for each slot index

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Shows the broth of the ingredient's place; the box's own placement event is not raised.
    void OnHolded(int index) override;
    void Boil();

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Sequence _boilSequence;
};

}  // namespace Games::HotpotParty
