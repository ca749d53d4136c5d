#pragma once
// The paintable model of an object: while deactivated, none of the object's paint layers takes paint.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Paintable : public Component {
public:
    void Activate() { _activated = true; }
    void Deactivate() { _activated = false; }
    bool activated() const { return _activated; }

private:
    bool _activated = true;
};

// Told about every stroke a painter lays on the object (once per painter per frame).
class IHitPoint {
public:
    virtual ~IHitPoint() = default;
    virtual void HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                                const Quaternion& rotation) = 0;
};

}  // namespace engine
