#pragma once
// A tool that lives in a tray: it slides in and out, zooms a little while held, follows the finger
// (through the DragTranslate beside it), may vibrate while held, and reports a wrong-step use once per
// grab when it touches a sensitive zone outside its steps. The mini-game judges it at release
// (IsCompleted) and sends it back with OnBack or away with OnHide.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "kit/Tool.h"

class CleaningController;

namespace Games::Common {

class DragTranslate;

enum class CheckType { Point = 0, Box = 1 };

class DraggableTool : public Tool {
public:
    // Set in the scene
    engine::Vector3 _showPos;  // local, in the tray; also where the tool returns after use
    engine::Vector3 _hidePos;  // local, put away
    engine::Vector3 _selectedRot, _deselectedRot;  // local Euler angles held, after release
    float _selectedScale = 1.2f, _deselectedScale = 1.0f;
    float _showSpeed = 0.5f;  // OnShow, FadeIn
    float _hideSpeed = 0.5f;  // OnHide, FadeOut
    float _backSpeed = 0.3f;  // OnBack, ZoomIn, ZoomOut
    engine::SceneEvent<> _onShowed, _onHided, _onBacked;
    std::string _selectedLayerName = "SelectedItem";
    std::string _deselectedLayerName = "DeselectedItem";
    bool _updateSortingOrder = true;
    bool _updateAfterBack = true;  // the released look and layer come back only in the tray
    bool _updateVisual = false;    // _sprites[1] while held, _sprites[0] otherwise
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    bool _useVibration = false;
    float _vibrateAmplitude = 0.5f, _vibrateFrequency = 1.0f, _vibrateDuration = 0.5f;
    float _vibrateRepeatRate = 1.5f;
    float _delay = 0.5f;  // before the first vibration
    bool _checkStepFailed = true;
    engine::Ref<engine::Transform> _checkPoint;
    int _layerCheck = 0;
    CheckType _checkType = CheckType::Point;

    // Asked by the mini-game at release, before it completes a step.
    bool IsCompleted() { return CheckComplete(); }
    int CurrentStep() const { return _currentStep; }

    void Start() override;
    using Tool::OnDeselected;
    using Tool::OnSelected;
    void OnSelected() override;
    void OnDeselected() override;
    // Each frame the finger moves the tool. Overrides call the base.
    virtual void OnDrag(engine::Vector2 delta);
    virtual void FadeIn();
    virtual void FadeOut();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnBack(bool enableSelect);
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual bool CheckComplete();

protected:
    // Collider, finger-selectable and, when asked, the drag.
    void SetInteractable(bool on, bool drag = true);
    void SetLayer(const std::string& layer);
    void ShowSprite(size_t index);
    void ProbeWrongStep();

    engine::Coroutine _vibrateCO;
    engine::Sequence _sequence;
    engine::Ref<CleaningController> _controller;
    engine::Ref<engine::BoxCollider2D> _boxCollider;
    engine::Ref<DragTranslate> _draggable;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Vector3 _startPos, _startRot;
    int _currentStep = 0;
    bool _isStepFailed = false;

private:
    engine::Routine IEVibrate();
};

}  // namespace Games::Common
