#pragma once
// A pop-up covered with small pieces that the player pops by sweeping a finger over them. A press outside
// the pop-up closes it (popped pieces stay popped); once every piece is popped it shrinks away and reports
// that it is finished.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Games::WallPainting {

class PopPiece : public engine::Component {
public:
    bool IsPopped() const { return _isPopped; }
    // Marks the piece popped and hides it.
    void OnPopped();

private:
    bool _isPopped = false;
};

class PopItem : public engine::Component {
public:
    // Set in the scene
    int _layerMask = 0;    // what counts as a press on the pop-up itself
    int _targetLayer = 0;  // the pieces
    std::shared_ptr<engine::AudioClip> _popSfx;
    std::shared_ptr<engine::AudioClip> _showSfx;
    engine::Template _popVfx;  // spawned at each popped piece
    engine::SceneEvent<> onHided;
    engine::SceneEvent<> onCompleted;

    bool IsReady() const { return _isReady; }
    bool IsCompleted() const { return _isCompleted; }

    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    void Complete();

private:
    engine::Vector2 PointerWorld() const;
    bool AllPopped() const;

    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<PopPiece>> _pieces;
    bool _isReady = false;
    bool _isCompleted = false;
    engine::Tween _tween;
};

}  // namespace Games::WallPainting
