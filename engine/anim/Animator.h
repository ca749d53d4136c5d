#pragma once
// A state-machine animator stand-in: named states with clip lengths, played on scaled time × speed,
// switched by Play, triggers, bools and state ends. It drives no pose; the game reads its state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// The states and transitions of an animator, shared by every animator that uses it (content).
class AnimatorController {
public:
    // One state: its name, hash, clip length and whether it loops.
    struct State {
        std::string name;     // the state's name
        int hash = 0;         // StringToHash(name)
        float length = 1.0f;  // the clip's own length in seconds
        bool loop = false;    // the clip loops
    };
    // Fires from `from` ("" = any state) to `to` when its conditions hold: the trigger is set (and is then
    // consumed), the bool has the value, and, with `atEnd`, the state has played to its end.
    struct Transition {
        std::string from = {};      // "" = any state
        std::string to = {};        // the state it enters
        std::string trigger = {};   // "" = no trigger needed
        std::string boolName = {};  // "" = no bool needed
        bool boolValue = true;      // the value the bool must have
        bool atEnd = false;         // only once the state played to its end
    };

    // An empty controller.
    explicit AnimatorController(std::string name = {}) : _name(std::move(name)) {}
    // The same, shared.
    static std::shared_ptr<AnimatorController> Create(std::string name = {}) {
        return std::make_shared<AnimatorController>(std::move(name));
    }

    // The first state added is the default state.
    AnimatorController& AddState(std::string name, float length, bool loop = false);
    AnimatorController& AddTransition(Transition transition);  // adds a transition (checked in order)

    const State* FindState(int hash) const;                                      // a state by hash, or null
    const State* FindState(std::string_view name) const;                         // a state by name, or null
    const std::vector<State>& states() const { return _states; }                 // in the order added
    const std::vector<Transition>& transitions() const { return _transitions; }  // in the order added
    const std::string& name() const { return _name; }                            // the controller's name

private:
    std::string _name;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
};

// The current state as the game reads it.
struct AnimatorStateInfo {
    int shortNameHash = 0;                     // the state's hash
    float length = 0;                          // the clip's length, not divided by the speed
    float normalizedTime = 0;                  // whole part = completed loops
    bool loop = false;                         // the clip loops
    bool IsName(std::string_view name) const;  // whether the state is called `name`
};

// A state-machine animator.
class Animator : public Component {
public:
    // Set in the scene
    std::shared_ptr<AnimatorController> controller;  // its states and transitions

    static int StringToHash(std::string_view name);  // the hash of a state or parameter name

    float speed() const { return _speed; }          // playback speed factor
    void SetSpeed(float speed) { _speed = speed; }  // sets it

    // Switches at once, so the state info read right after is the new state's.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);  // the same, by hash

    void SetTrigger(std::string_view name);           // sets a trigger until a transition consumes it
    void ResetTrigger(std::string_view name);         // clears a trigger
    bool GetTrigger(std::string_view name) const;     // whether a trigger is set
    void SetBool(std::string_view name, bool value);  // sets a bool parameter
    bool GetBool(std::string_view name) const;        // a bool parameter (false when unset)

    // The current state's info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The current state's name; empty before the controller's default state is entered.
    const std::string& currentStateName() const;

    // Raised once when a non-looping state reaches its end, with the state's hash.
    Event<int> OnStateEnd;

    void Awake() override;   // enters the default state
    void Update() override;  // advances time and fires transitions

private:
    struct Param {
        std::string name;
        bool value;
    };
    const AnimatorController::State* current() const;
    void Enter(const AnimatorController::State& state, float normalizedTime);
    bool ConditionsHold(const AnimatorController::Transition& t, bool atEnd) const;
    void TryTransition(bool atEnd);
    static Param* Find(std::vector<Param>& list, std::string_view name);
    static const Param* Find(const std::vector<Param>& list, std::string_view name);

    float _speed = 1.0f;
    int _stateHash = 0;  // looked up by hash: the controller may grow while we play
    bool _hasState = false;
    float _time = 0;  // seconds into the state's clip
    bool _ended = false;
    std::vector<Param> _bools;
    std::vector<Param> _triggers;
};

}  // namespace engine
