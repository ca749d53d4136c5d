#pragma once
// A vegetable: washed in the filled sink, laid on the board, peeled where it has a peel, and cut with the
// sharpened knife, when it gives way to its cut pieces and its scraps.
#include <functional>
#include <memory>
#include <vector>

#include "core/PaintableTexture.h"
#include "engine/audio/AudioClip.h"
#include "engine/paint/ChangeCounter.h"
#include "kit/DraggableTool.h"
#include "kit/Item.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/Garbage.h"

namespace Games::VegetablesCleaning {

class Vegetable : public Common::Item {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _cuttingSfx;
    engine::Ref<engine::SpriteRenderer> _dirt;
    engine::Ref<::PaintableTexture> _cover;  // the peel; none for a vegetable without one
    int _coverGroup = 0;                     // the paint group the peel takes on the board
    engine::Ref<engine::GameObject> _cleaningEffect;
    engine::Ref<Common::Item> _item;  // the cut pieces
    std::vector<engine::Ref<Garbage>> _garbages;
    float _cuttingDuration = 1.0f;

    bool IsWashed() const { return _isWashed; }
    bool CanCut() const { return _canCut; }

    void OnDisable() override;
    void OnWashed();
    void OnBoard();
    void OnCutted(Common::DraggableTool* knife, std::function<void()> callback);

private:
    void OnPeeled();

    engine::Tween _cuttingTween;
    engine::Tween _washTween;
    engine::Ref<engine::ChangeCounter> _counter;
    std::vector<engine::Vector3> _paths;
    bool _isWashed = false;
    bool _canCut = false;
    bool _peeled = false;
    bool _cut = false;
};

}  // namespace Games::VegetablesCleaning
