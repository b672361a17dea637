#pragma once
// Animator ("Animator"): the keyframe animator of editor-made clips. A controller is data: named
// states, each with a duration, a loop flag, optional property curves and marked events that
// call a method registered by name (Fields: v.Method) on a component of the animator's node,
// with the event's int, float, string or bool argument as that method takes.
//
//   { "type": "Animator", "defaultState": "Idle",
//     "states": [ { "name": "GetTape", "duration": 1.5, "loop": false,
//                   "events": [ { "time": 0.9, "functionName": "OnTapCutTrigger" } ],
//                   "curves": [ { "property": "scale", "keys": [ { "time": 0, "value": [1,1,1] },
//                                                               { "time": 0.3, "value": [1.2,1.2,1] } ] } ] }
//                                                               ],
//     "parameters": [ { "name": "Open", "type": "Bool" } ] }
//
// Curve properties (linear between keys, held before the first and after the last):
// "position" (anchored position, x y), "scale" (local scale, x y z), "rotation" (local Z angle, x),
// "alpha" (alpha of the node's Graphics, x).
//
// Rules (ENGINE-SEMANTICS §8): Play(state) restarts that state at time 0 (unknown: a bad call); a
// one-shot state holds its last frame; the animator advances in the animation phase (after the
// skeleton views) on scaled time while active and enabled; disabling freezes it (no time, no
// events) and enabling continues where it stood. Reset puts the default state at 0. The default
// state starts when the animator first wakes. Keys fire by the playhead rules of Playhead.h:
// events at 0 fire on the first advance, and every loop.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

}  // namespace engine

ENGINE_ENUM(engine::AnimatorParameterType, {"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9});

namespace engine {

struct AnimatorEventKey {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("functionName", functionName);
        v.Field("intParameter", intParameter);
        v.Field("floatParameter", floatParameter);
        v.Field("stringParameter", stringParameter);
    }
};

struct AnimatorKey {
    float time = 0;
    Vector3 value;
    void Fields(FieldVisitor& v) {
        v.Field("time", time);
        v.Field("value", value);
    }
};

struct AnimatorCurve {
    std::string property;  // position, scale, rotation, alpha
    std::vector<AnimatorKey> keys;
    void Fields(FieldVisitor& v) {
        v.Field("property", property);
        v.Field("keys", keys);
    }
};

struct AnimatorStateData {
    std::string name;
    float duration = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorEventKey> events;
    std::vector<AnimatorCurve> curves;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("duration", duration);
        v.Field("loop", loop);
        v.Field("speed", speed);
        v.Field("events", events);
        v.Field("curves", curves);
    }
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float value = 0;  // bool and trigger: 0 or 1
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("type", type);
        v.Field("value", value);
    }
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator, "Animator")
public:
    // Restarts a state at time 0. Unknown name: a bad call (logged), nothing changes.
    void Play(const std::string& stateName);
    // Restarts at a normalised time (0..1 of the state's duration) without firing the skipped keys.
    void Play(const std::string& stateName, float normalizedTime);
    // The default state at time 0 (nothing when there is no state).
    void Reset();

    // Current state ("" when none) and time.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& stateName) const { return CurrentStateName() == stateName; }
    double StateTime() const { return _time; }
    // Time over duration; keeps growing past 1 (a one-shot holds its last frame, loops count up).
    float NormalizedTime() const;
    // One-shot past its end (looped states never finish).
    bool IsFinished() const;
    bool HasState(const std::string& stateName) const { return FindState(stateName) >= 0; }

    float speed() const { return _speed; }
    void SetSpeed(float speed);

    // Data access: states (clips) and parameters.
    const std::vector<AnimatorStateData>& States() const { return _states; }
    void SetStates(std::vector<AnimatorStateData> states, std::string defaultState = "");
    const std::string& DefaultState() const { return _defaultState; }
    std::vector<std::string> ClipNames() const;
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    bool HasParameterOfType(const std::string& name, AnimatorParameterType type) const;
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // Advances by a scaled delta (the animation phase calls it for live animators).
    void Advance(float deltaTime);
    static void AdvanceAll(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

private:
    int FindState(const std::string& name) const;
    AnimatorParameter* FindParameter(const std::string& name, const char* what);
    const AnimatorParameter* FindParameterConst(const std::string& name) const;
    void Begin(int state, double time, bool fireFromStart);
    void ApplyCurves() const;
    void SortKeys();
    void FireEvent(const AnimatorEventKey& key);

    std::vector<AnimatorStateData> _states;
    std::string _defaultState;
    std::vector<AnimatorParameter> _parameters;
    float _speed = 1;

    int _current = -1;
    double _time = 0;
    double _last = -1;
    std::uint64_t _playCount = 0;
    std::vector<std::string> _missingReceivers;  // logged once each
};

}  // namespace engine
