#include "minigames/care/MakeupCleaning/MakeupTool.h"

#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::MakeupCleaning {

namespace {
constexpr float kPieceTime = 0.3f;
}

void MakeupTool::OnSelected() {
    DraggableTool::OnSelected();
    if (Transform* piece = _piece.get()) {
        _pieceTween.Kill();
        piece->SetLocalScale(Vector3::zero());
        piece->gameObject()->SetActive(true);
        _pieceTween = DOScale(piece, 1.0f, kPieceTime);
    }
    Turn(_selectedRot);
}

void MakeupTool::OnDeselected() {
    DraggableTool::OnDeselected();
    if (Transform* piece = _piece.get()) {
        _pieceTween.Kill();
        Ref<Transform> ref(piece);
        _pieceTween = DOScale(piece, 0.0f, kPieceTime).OnComplete([ref] {
            if (Transform* p = ref.get()) p->gameObject()->SetActive(false);
        });
    }
    Turn(_deselectedRot);
}

// A turn of its own beside the kit's zoom, replaced by the next one so two never pull against each other.
void MakeupTool::Turn(const Vector3& euler) {
    _turnTween.Kill();
    _turnTween = DOLocalRotate(transform(), euler, _backSpeed);
}

}  // namespace Games::MakeupCleaning
