#pragma once
// A plug on a cable, dragged into a socket to power an appliance. Picking it up pulls it out; released over
// the socket it snaps into its plugged pose, anywhere else it is dropped. The levels with a powered
// appliance read IsPlugged() and lock the plug with EnableSelectable while the appliance runs.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Games::NoodleCooking {

class Plug : public engine::SelectableBehaviour {
public:
    // Set in the scene
    engine::Ref<engine::LineRenderer> _ropeLR;  // the cable, drawn by the scene
    int _socketLayer = 0;                       // layer mask of the socket
    std::shared_ptr<engine::AudioClip> _selectSfx, _adaptSfx;
    engine::Vector3 _adaptPos;         // local position in the socket
    bool _backWhenDeselected = false;  // a dropped plug slides back to its start
    engine::SceneEvent<> _onPlugged, _onDropped;

    bool IsPlugged() const { return _isPlugged; }
    void EnableSelectable(bool enabled);

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    void SetLayer(const char* layer);
    void Plugged();
    void Dropped();

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Sequence _sequence;
    engine::Vector3 _startPos;
    bool _isPlugged = false;
};

}  // namespace Games::NoodleCooking
