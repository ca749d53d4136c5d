#pragma once
// The garbage master level's placeholder scene, registered as "GarbageMaster".
#include "engine/core/Math.h"

namespace Games::GarbageMaster {

void BuildGarbageMasterScene();

inline const engine::Vector2 kBoxSize{4.4f, 3.0f};
inline const engine::Vector3 kBinPos{-2.6f, 4.2f, 0};
inline const engine::Vector3 kRecyclePos{2.6f, 4.2f, 0};
inline const engine::Vector3 kBroomRest{4.4f, -8.8f, 0};  // where its head lies
inline constexpr float kBrushRadius = 0.7f;

}  // namespace Games::GarbageMaster
