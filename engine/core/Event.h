#pragma once
// Multicast events. A raise is synchronous, in subscription order, over the listener list as it was when
// raised (subscribing or unsubscribing during a raise changes only the next one), and re-entrant.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast delegate with arguments Args.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;  // a free handler

    // Member handler; removed by the same owner and member.
    template <typename T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Entry e;
        e.owner = owner;
        e.key = KeyOf(method);
        e.fn = [owner, method](Args... a) { (owner->*method)(a...); };
        if constexpr (std::is_base_of_v<Object, T>) e.life = static_cast<Object*>(owner)->life();
        Push(std::move(e));
    }
    // Removes the last subscription of that owner and member.
    template <typename T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        RemoveWhere([&](const Entry& e) { return e.owner == owner && e.key == KeyOf(method); });
    }
    // Free handler; returns a token for Remove. A handler tied to an object is skipped once it is destroyed.
    int Add(Handler fn, const Object* owner = nullptr) {
        Entry e;
        e.token = ++_nextToken;
        e.fn = std::move(fn);
        if (owner) e.life = owner->life();
        int t = e.token;
        Push(std::move(e));
        return t;
    }
    // Removes the free handler Add returned `token` for.
    void Remove(int token) {
        RemoveWhere([&](const Entry& e) { return e.token == token; });
    }
    // Removes every handler owned by `owner`.
    void RemoveOwner(const void* owner) {
        RemoveWhere([&](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { _list.reset(); }                             // removes every handler
    bool empty() const { return !_list || _list->empty(); }     // no handler subscribed
    size_t count() const { return _list ? _list->size() : 0; }  // how many handlers are subscribed

    void operator()(Args... args) const { Invoke(args...); }  // Invoke
    // Raises the event: every handler of the list as it is now, in subscription order.
    void Invoke(Args... args) const {
        if (!_list) return;
        // Holding the list keeps this raise's snapshot alive; edits during the raise copy it.
        std::shared_ptr<const List> snapshot = _list;
        for (const Entry& e : *snapshot) {
            if (e.life && !e.life->object) continue;
            e.fn(args...);
        }
    }

    // Add(fn), for the `event += handler` form.
    Event& operator+=(Handler fn) {
        Add(std::move(fn));
        return *this;
    }

private:
    using Key = std::array<unsigned char, 16>;
    struct Entry {
        const void* owner = nullptr;
        Key key{};
        int token = 0;
        std::shared_ptr<Object::Life> life;
        Handler fn;
    };
    using List = std::vector<Entry>;

    template <typename M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    // Copy-on-write: a raise in progress keeps reading the old list.
    List& Writable() {
        if (!_list)
            _list = std::make_shared<List>();
        else if (_list.use_count() > 1)
            _list = std::make_shared<List>(*_list);
        return *std::const_pointer_cast<List>(_list);
    }
    void Push(Entry&& e) { Writable().push_back(std::move(e)); }
    template <typename P>
    void RemoveWhere(P pred) {
        if (!_list) return;
        List& l = Writable();
        // Removes the last match only, as a delegate's -= does.
        for (auto it = l.rbegin(); it != l.rend(); ++it)
            if (pred(*it)) {
                l.erase(std::next(it).base());
                return;
            }
    }

    std::shared_ptr<List> _list;
    int _nextToken = 0;
};

// A designer-wired scene event: listeners set up by the scene builder run first and survive
// RemoveAllListeners; listeners added by code run after them.
template <typename... Args>
class SceneEvent {
public:
    using Handler = std::function<void(Args...)>;  // a listener

    // Wiring from the scene; skipped once `target` is destroyed.
    void AddPersistent(Handler fn, const Object* target = nullptr) {
        _persistent.push_back({target ? target->life() : nullptr, std::move(fn)});
    }
    // Wiring of a member of `target`.
    template <typename T>
    void AddPersistent(T* target, void (T::*method)(Args...)) {
        AddPersistent([target, method](Args... a) { (target->*method)(a...); }, target);
    }
    // A no-argument method wired to an event with arguments (the scene drops them).
    template <typename T>
    requires(sizeof...(Args) > 0) void AddPersistent(T* target, void (T::*method)()) {
        AddPersistent([target, method](Args...) { (target->*method)(); }, target);
    }
    // A code listener (skipped once `owner` is destroyed); returns a token for RemoveListener.
    int AddListener(Handler fn, const Object* owner = nullptr) { return _runtime.Add(std::move(fn), owner); }
    // A code listener that is a member of `owner`.
    template <typename T>
    void AddListener(T* owner, void (T::*method)(Args...)) {
        _runtime.Add(owner, method);
    }
    // Removes that member listener.
    template <typename T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        _runtime.Remove(owner, method);
    }
    void RemoveListener(int token) { _runtime.Remove(token); }              // removes a token's listener
    void RemoveAllListeners() { _runtime.Clear(); }                         // removes the code listeners only
    size_t persistentCount() const { return _persistent.size(); }           // how many wirings the scene made
    bool empty() const { return _persistent.empty() && _runtime.empty(); }  // nothing listens

    // Raises it: the scene's wiring first, then the code listeners.
    void Invoke(Args... args) const {
        if (!_persistent.empty()) {
            // Index loop: a persistent listener may wire more (rare); new ones run next time.
            size_t n = _persistent.size();
            for (size_t i = 0; i < n && i < _persistent.size(); ++i) {
                auto& p = _persistent[i];
                if (p.life && !p.life->object) continue;
                Handler fn = p.fn;
                fn(args...);
            }
        }
        _runtime.Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }  // Invoke

private:
    struct Persistent {
        std::shared_ptr<Object::Life> life;
        Handler fn;
    };
    std::vector<Persistent> _persistent;
    Event<Args...> _runtime;
};

}  // namespace engine
