#pragma once
// The class-wide `Instance` (or `I`) a manager sets in its awake step: a weak handle, so a destroyed
// manager reads as null. A manager that lives once per run claims it; one whose newest object takes over
// simply assigns it (`s_I = this`).
#include "engine/core/Core.h"

template <typename T>
class ClassInstance : public engine::Ref<T> {
public:
    using engine::Ref<T>::operator=;

    // Becomes the instance and returns true; when another live instance holds it, destroys self's whole
    // scene object and returns false, and the caller's awake step stops there.
    bool Claim(T* self) {
        if (this->get() && this->get() != self) {
            engine::Object::Destroy(self->gameObject());
            return false;
        }
        *this = self;
        return true;
    }
};
