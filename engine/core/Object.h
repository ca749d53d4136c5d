#pragma once
// The base of everything that can be destroyed, and Ref<T>, the weak handle that reads as null once its
// object is destroyed instead of dangling.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return _name; }            // its name
    virtual void SetName(std::string name) { _name = std::move(name); }  // renames it
    int GetInstanceID() const { return _id; }  // unique in the process, rising with creation
    // False from the moment Destroy is called on it (or on an ancestor).
    bool alive() const { return _life->object != nullptr; }

    // Deferred to the end of the frame, or after `delay` seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    // Runs the destroy hooks now; for tests and tools.
    static void DestroyImmediate(Object* object);

    // What a Ref shares with its object: the pointer, cleared when the object dies. The tween library keeps
    // the first and last of the tweens on the object here, so that it finds them without a lookup.
    struct Life {
        Object* object;
        void* firstTween = nullptr;
        void* lastTween = nullptr;
    };
    const std::shared_ptr<Life>& life() const { return _life; }  // the shared life record that handles watch

    // Has `onWatchedDeath` told when this object dies (once). The tween library watches the targets of its
    // running tweens this way instead of asking each one every frame whether it still lives.
    void WatchDeath() { _deathWatched = true; }
    inline static void (*onWatchedDeath)(Object*) = nullptr;

protected:
    // Called by Destroy on anything that is not a game object or component (textures and other assets).
    virtual void OnDestroyRequested() {}
    // From now on it reads as dead.
    void MarkDead() {
        _life->object = nullptr;
        if (_deathWatched) TellDeath();
    }
    friend class Engine;
    friend class GameObject;

private:
    void TellDeath() {
        _deathWatched = false;
        if (onWatchedDeath) onWatchedDeath(this);
    }
    std::string _name;
    std::shared_ptr<Life> _life;
    int _id;
    bool _deathWatched = false;
};

// A weak handle. Reads as null once the object is destroyed; never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) { Reset(o.get()); }

    // the object, or null once it is destroyed
    T* get() const { return (_life && _life->object) ? _ptr : nullptr; }
    T* operator->() const { return get(); }                      // get()
    T& operator*() const { return *get(); }                      // *get(); only on a live object
    explicit operator bool() const { return get() != nullptr; }  // whether the object is alive
    operator T*() const { return get(); }                        // get()
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // Points the handle at `p` (or at nothing).
    void Reset(T* p = nullptr) {
        _ptr = p;
        if (p) {
            const Object* o;
            if constexpr (std::is_base_of_v<Object, T>)
                o = static_cast<const Object*>(p);
            else
                o = dynamic_cast<const Object*>(p);  // an interface implemented by a component
            if (o)
                _life = o->life();
            else
                _life.reset(), _ptr = nullptr;
        } else {
            _life.reset();
        }
    }
    // Whether this handle was ever set to an object (even one destroyed since).
    bool wasSet() const { return _life != nullptr; }

private:
    std::shared_ptr<Object::Life> _life;
    T* _ptr = nullptr;
};

}  // namespace engine
