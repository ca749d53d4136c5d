#pragma once
// Scenes, the build list, asynchronous single-mode loading, persistent objects and templates.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _live; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string _name;
    int _buildIndex = -1;
    bool _live = false;  // woken and part of the running game
    std::vector<GameObject*> _roots;
};

// Progress of an asynchronous scene load.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    float _progress = 0;
    bool _done = false;
    std::string _scene;
    long long _requestFrame = 0;
};

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    // Adds a scene to the build list (index 0 is the first scene). The builder creates its objects with
    // GameObject::Create / Instantiate; nothing wakes until the whole scene exists.
    static void AddToBuildList(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    static int sceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);

    // Single mode: the old scene is unloaded (persistent objects stay). Unknown names log an error and
    // return null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads at the end of this frame.
    static void LoadScene(const std::string& name);
    static Scene* GetActiveScene();
};

// A named builder of an object tree (the game's object templates and resources).
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<GameObject*()> build)
        : _name(std::move(name)), _build(std::move(build)) {}
    const std::string& name() const { return _name; }
    bool valid() const { return static_cast<bool>(_build); }

    static void Register(const Template& t);
    // A registered template (resources and object templates); an invalid one when unknown.
    static Template Find(const std::string& name);

private:
    friend class Engine;
    std::string _name;
    std::function<GameObject*()> _build;
};

// Builds the template's tree, then wakes it (Awake and OnEnable inside the call, Start at the next start
// pass). Null with an error for an unknown or empty template.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
template <typename T>
T* Instantiate(const Template& t, Transform* parent = nullptr) {
    GameObject* g = Instantiate(t, parent);
    return g ? g->GetComponent<T>() : nullptr;
}

// Moves the object's root into the persistent set, which survives scene loads.
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

// Components on active objects (enabled or not): the active scene in hierarchy order, then the
// persistent set.
std::vector<Component*> FindAllComponents(bool includeInactive = false);
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : FindAllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : FindAllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}
// An active object by name, or null.
GameObject* FindGameObject(std::string_view name);
GameObject* FindGameObjectWithTag(std::string_view tag);

}  // namespace engine
