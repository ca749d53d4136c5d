#pragma once
// Game objects: a name, tag, layer, active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// Named layers 0-31. "Default" is 0, "Ignore Raycast" is 2, "UI" is 5; others are named on first use.
class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);      // the layer's name, empty when unnamed
    static int Define(std::string_view name);       // returns the layer, creating it if needed
    // a mask with the named layers' bits set
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int kDefault = 0;        // "Default"
    static constexpr int kIgnoreRaycast = 2;  // "Ignore Raycast"
    static constexpr int kUI = 5;             // "UI"
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
};

// An object of a scene.
class GameObject : public Object {
public:
    // A new active object: under `parent`, or at the root of the scene being built or the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same, under `parent`'s transform.
    static GameObject* Create(std::string name, GameObject* parent) {
        return Create(std::move(name), parent ? parent->transform() : nullptr);
    }
    ~GameObject() override;

    Transform* transform() const { return _transform; }  // its transform (never null)
    Scene* scene() const;                                // the scene its root belongs to

    bool activeSelf() const { return _activeSelf; }  // its own active flag
    bool activeInHierarchy() const;                  // active, and every ancestor too
    // Runs Awake / OnEnable / OnDisable synchronously for this object and its newly (in)active descendants.
    void SetActive(bool active);
    void ToggleActive() { SetActive(!_activeSelf); }  // SetActive(!activeSelf())

    const std::string& tag() const { return _tag; }                      // "Untagged" unless set
    void SetTag(std::string tag) { _tag = std::move(tag); }              // sets the tag
    bool CompareTag(std::string_view tag) const { return _tag == tag; }  // whether the tag is `tag`
    int layer() const { return _layer; }                                 // the layer, 0-31
    void SetLayer(int layer) { _layer = layer; }                         // puts it on a layer
    // on a named layer, made if needed
    void SetLayer(std::string_view name) { _layer = Layers::Define(name); }

    // Adds a component; on a live active object its Awake and OnEnable run inside the call.
    // A Transform subclass replaces the plain transform.
    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Transform, T>)
            ReplaceTransform(std::move(owned));
        else
            AttachComponent(std::move(owned));
        return raw;
    }

    // The first component of type T (or derived), or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyPending)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    // GetComponent into `out`; whether one was found.
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Every component of type T, in the order they were added.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyPending)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Pre-order over the hierarchy, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Every component of type T here and below, in the same pre-order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object, then its ancestors (active ones only unless asked).
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g;
             g = g->_transform->parent() ? g->_transform->parent()->gameObject() : nullptr)
            if (includeInactive || g->activeInHierarchy())
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    // Every component of type T here and above, this object first.
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const GameObject* g = this; g;
             g = g->_transform->parent() ? g->_transform->parent()->gameObject() : nullptr)
            if (includeInactive || g->activeInHierarchy())
                for (T* t : g->GetComponents<T>()) out.push_back(t);
        return out;
    }

    // all its components, the transform first
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    bool destroyPending() const { return _destroyPending; }  // Destroy was called and the sweep is due

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (!c->_destroyPending)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : _transform->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> _components;  // the transform is always first
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;  // set on root objects only
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyPending = false;
};

template <typename T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject ? _gameObject->GetComponentInParent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
