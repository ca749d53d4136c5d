#pragma once
// The paintable model of an object: while deactivated, none of the object's paint layers takes paint.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The object's paintable model.
class Paintable : public Component {
public:
    void Activate() { _activated = true; }         // its layers take paint
    void Deactivate() { _activated = false; }      // they take none
    bool activated() const { return _activated; }  // whether they take paint

private:
    bool _activated = true;
};

// Told about every stroke a painter lays on the object (once per painter per frame).
// Implemented by components that react to strokes on their object.
class IHitPoint {
public:
    virtual ~IHitPoint() = default;
    // Called with the stroke's brush settings, seed and world pose.
    virtual void HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                                const Quaternion& rotation) = 0;
};

}  // namespace engine
