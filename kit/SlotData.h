#pragma once
// One place in a slot box: where an item sits in the box's local space, how it is turned and sized there,
// and the draw order it takes when it uses slot orders.
#include "engine/core/Math.h"

namespace Games::Common {

struct SlotData {
    engine::Vector3 position;
    engine::Vector3 rotation;  // local Euler degrees
    engine::Vector3 scale = engine::Vector3::one();
    int sortingOrder = 0;

    SlotData() = default;
    SlotData(engine::Vector3 position_, engine::Vector3 rotation_, engine::Vector3 scale_, int order)
        : position(position_), rotation(rotation_), scale(scale_), sortingOrder(order) {}
};

}  // namespace Games::Common
