#pragma once
// The towel that wipes the shelves. While it is held over the inside of the refrigerator it wipes; held
// there while rubbish is still inside it reports the wrong move once per grab and wipes nothing. Let go
// with little dirt left it completes the wipe and leaves the screen.
#include <memory>
#include <vector>

#include "core/PaintableTexture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/input/FingerSelectable.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "minigames/care/RefrigeratorCleaning/TrashItem.h"

namespace Games::RefrigeratorCleaning {

class Towel : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::GameObject> _painter;  // active only while wiping is allowed
    engine::Ref<engine::ChangeCounter> _changeCounter;  // the dirt left on the layer
    engine::Ref<::PaintableTexture> _paintableTexture;
    int _layerMask = 0;  // the inside of the refrigerator
    std::vector<engine::Ref<TrashItem>> _items;

    engine::SceneEvent<> onStepFailed, onCompleted;

    bool IsCompleted() const { return _isCompleted; }

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Routine IECheckArea();
    void SetPainter(bool active);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Coroutine _checkAreaCO;
    engine::Sequence _sequence;
    engine::Vector3 _startPos;
    bool _isCompleted = false;
};

}  // namespace Games::RefrigeratorCleaning
