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
    const std::string& name() const { return _name; }  // its build-list name
    int buildIndex() const { return _buildIndex; }     // its place in the build list (-1: none)
    bool isLoaded() const { return _live; }            // woken and part of the running game
    // Its root objects in order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }  // how many roots it has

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
    float progress() const { return _progress; }  // 0 to 0.9 while loading, 1 when done
    bool isDone() const { return _done; }         // the new scene is active
    bool allowSceneActivation = true;             // false holds the load at 0.9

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
    static bool HasScene(const std::string& name);   // whether the build list names it
    static int sceneCountInBuildSettings();          // how many scenes the build list has
    static std::string SceneNameAt(int buildIndex);  // a build-list name, empty when out of range

    // Single mode: the old scene is unloaded (persistent objects stay). Unknown names log an error and
    // return null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);  // the same, by build index
    // Loads at the end of this frame.
    static void LoadScene(const std::string& name);
    static Scene* GetActiveScene();  // the loaded scene
};

// A named builder of an object tree (the game's object templates and resources).
class Template {
public:
    Template() = default;
    // A template that builds its tree with `build`.
    Template(std::string name, std::function<GameObject*()> build)
        : _name(std::move(name)), _build(std::move(build)) {}
    const std::string& name() const { return _name; }         // the name it is registered and found by
    bool valid() const { return static_cast<bool>(_build); }  // whether it can build anything

    static void Register(const Template& t);  // makes it findable by name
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
// The same, then placed at a world position and rotation.
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The same, with the registered template of that name.
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
// The same, returning the root's component of type T (or null).
template <typename T>
T* Instantiate(const Template& t, Transform* parent = nullptr) {
    GameObject* g = Instantiate(t, parent);
    return g ? g->GetComponent<T>() : nullptr;
}

// Moves the object's root into the persistent set, which survives scene loads.
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);  // the same, for a component's object

// Components on active objects (enabled or not): the active scene in hierarchy order, then the
// persistent set.
std::vector<Component*> FindAllComponents(bool includeInactive = false);
// The first component of type T in FindAllComponents' order, or null.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : FindAllComponents(includeInactive))
        if (auto* t = ComponentCast<T>(c)) return t;
    return nullptr;
}
// Every component of type T, in FindAllComponents' order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : FindAllComponents(includeInactive))
        if (auto* t = ComponentCast<T>(c)) out.push_back(t);
    return out;
}
// An active object by name, or null.
GameObject* FindGameObject(std::string_view name);
GameObject* FindGameObjectWithTag(std::string_view tag);  // an active object with that tag, or null

}  // namespace engine
