#pragma once
// The single-instance base of every manager: the first instance to wake registers itself, a later one
// destroys its whole object, and Instance finds or creates one on demand.
#include <string>
#include <typeinfo>

#include "engine/core/Core.h"
#include "services/ClassInstance.h"

template <typename T>
class Singleton : public engine::Component {
public:
    // Set in the scene
    bool m_IsPersistent = false;

    static T* Instance() {
        if (T* live = s_Instance.get()) return live;
        if (T* found = engine::FindObjectOfType<T>()) {
            s_Instance = found;
            return found;
        }
        auto* go = engine::GameObject::Create(SimpleName());
        // Its Awake registers it.
        T* made = go->AddComponent<T>();
        if (!s_Instance) s_Instance = made;
        return made;
    }
    static bool HasInstance() { return s_Instance.get() != nullptr; }

    void Awake() override {
        engine::Component::Awake();
        if (!s_Instance.Claim(dynamic_cast<T*>(this))) return;
        // Also when an Instance lookup registered this object before it woke: a persistent manager found
        // early must not be lost on the next scene switch.
        if (m_IsPersistent) engine::DontDestroyOnLoad(gameObject());
    }

protected:
    static inline ClassInstance<T> s_Instance;

private:
    static std::string SimpleName() {
        // typeid names are mangled; the registered name is what the game reads.
        return T::kTypeName;
    }
};
