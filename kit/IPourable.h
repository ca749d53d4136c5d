#pragma once
// A vessel that something can be poured into (a pot, a cup): the pouring object finds it under its spout
// and tells it how long the pour lasts; the vessel fills itself over that time.
#include "engine/core/Core.h"

class IPourable {
public:
    virtual ~IPourable() = default;
    virtual void OnPour(float duration) = 0;
};

namespace Games::Common {

// The vessel on `go` or on the nearest of its parents that has one, or null. Only enabled components on
// active objects count: a vessel switched off takes nothing.
IPourable* FindPourable(engine::GameObject* go);

}  // namespace Games::Common
