#pragma once
// Cleaning a phone and fitting its screen protector, step by step: the wet tissue wipes the dirt, the dry
// one the wet film, the patch the fluff; the protector is laid on and its cover peeled; then the finger
// pushes the bubbles out from under it, and the last one out shows the finished phone.
#include <memory>

#include "core/CleaningController.h"
#include "core/PaintableTexture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "kit/CleaningTool.h"
#include "kit/DraggableTool.h"

namespace Games::PhoneCleaning {

class PhoneCleaningController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<Games::Common::CleaningTool> _wetTissue, _dryTissue;
    engine::Ref<Games::Common::DraggableTool> _cleaningPatch;
    engine::Ref<PaintableTexture> _dirtTexture, _wetTexture, _furTexture;
    engine::Ref<engine::GameObject> _final;        // the finished look
    engine::Ref<engine::GameObject> _catHand;      // shown when the fluff is gone
    engine::Ref<engine::BoxCollider2D> _collider;  // the screen area that must be free of bubbles
    int _bubbleLayer = 0;                          // mask
    float _checkSize = 0.5f;
    float _pushSpeed = 3.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnWetTissueSelected(bool isSelected);
    void OnDryTissueSelected(bool isSelected);
    void OnCleaningPatchSelected(bool isSelected);
    // The scene's, for the steps the protector closes (laid on, cover peeled).
    void OnStepCompleted() { HandleStepCompleted(); }

private:
    static constexpr int kBubbleStep = 7;
    void PushBubbles(engine::Vector3 move);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Vector3 _previous, _current;
    std::vector<engine::Collider2D*> _pushed;  // reused every frame
};

}  // namespace Games::PhoneCleaning
