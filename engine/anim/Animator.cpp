/*
 * Plays one keyframed state at a time on a node. A frame hook passes the frame time to the enabled
 * animators; each moves its playhead, writes the sampled curves to the node's transform and
 * graphics, then calls component methods for the event keys the step passed. Play and Reset start
 * a state through Begin, which raises _playCount so that Advance can tell when an event method
 * switched state under it. Parameters are plain stored values and have no influence on which state
 * plays.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/LiveList.h"
#include "engine/anim/Playhead.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator)

namespace {
// A function-local static is built on first use, so registration code running during static
// initialisation can reach the list whatever the order.
LiveList<Animator>& Live() {
    static LiveList<Animator> list;
    return list;
}
StaticResetRegistrar resetLive([] { Live().Clear(); });
FrameHookRegistrar advanceHook(Phase::Animation, 20, "keyframe animators",
                               [] { Animator::AdvanceAll(Time::deltaTime()); });

// Value of a curve at a time: linear between keys, held outside them.
Vector3 Sample(const AnimatorCurve& c, double t) {
    // Keys must be in ascending time; SortKeys orders event keys only, not these. With keys at 1 s
    // and 3 s, t = 1.5 gives u = 0.25. Two keys at the same time make a step: that exact time
    // yields the first one's value, and later times start from the second.
    const auto& k = c.keys;
    if (k.empty()) return {};
    if (t <= k.front().time) return k.front().value;
    for (std::size_t i = 1; i < k.size(); ++i) {
        if (t <= k[i].time) {
            double span = k[i].time - k[i - 1].time;
            float u = span > 0 ? static_cast<float>((t - k[i - 1].time) / span) : 1.0f;
            return Vector3::Lerp(k[i - 1].value, k[i].value, u);
        }
    }
    return k.back().value;
}
}  // namespace

void Animator::Fields(FieldVisitor& v) {
    v.Field("states", _states);
    v.Field("defaultState", _defaultState);
    v.Field("parameters", _parameters);
    v.Field("speed", _speed, 1.0f);
}

// With duplicate names the first state wins; -1 means not found.
int Animator::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The sort is stable, so events sharing a time keep their listed order and fire in it.
void Animator::SortKeys() {
    for (auto& st : _states)
        std::stable_sort(
            st.events.begin(), st.events.end(),
            [](const AnimatorEventKey& a, const AnimatorEventKey& b) { return a.time < b.time; });
}

void Animator::SetStates(std::vector<AnimatorStateData> states, std::string defaultState) {
    _states = std::move(states);
    _defaultState = std::move(defaultState);
    SortKeys();
    _current = -1;
    Reset();
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> out;
    for (auto& s : _states) out.push_back(s.name);
    return out;
}

// Restarting the state already playing also raises the count. Curves are applied here so the node
// takes the new pose at once instead of at the next update.
void Animator::Begin(int state, double time, bool fireFromStart) {
    _current = state;
    _time = time;
    // -1 lies before time 0, so a key at exactly 0 is still ahead of the playhead. Starting at the
    // given time instead leaves earlier keys unfired.
    _last = fireFromStart ? -1.0 : time;
    ++_playCount;
    ApplyCurves();
}

void Animator::Play(const std::string& stateName) {
    int s = FindState(stateName);
    if (s < 0) {
        Log::Errorf("{}: Animator.Play: state '{}' not found", Path(), stateName);
        return;
    }
    Begin(s, 0, true);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    int s = FindState(stateName);
    if (s < 0) {
        Log::Errorf("{}: Animator.Play: state '{}' not found", Path(), stateName);
        return;
    }
    // Negative input becomes 0, and values above 1 are kept. For a 2 s state, 0.5 starts at 1 s. A
    // result of 0 behaves like the plain Play, including events at time 0.
    double t = std::max(0.0f, normalizedTime) * static_cast<double>(_states[s].duration);
    Begin(s, t, t == 0);
}

void Animator::Reset() {
    if (_states.empty()) {
        _current = -1;
        _time = 0;
        _last = -1;
        return;
    }
    // An empty default name selects the first state without an error.
    int s = _defaultState.empty() ? 0 : FindState(_defaultState);
    if (s < 0) {
        Log::Errorf("{}: Animator default state '{}' not found; using '{}'", Path(), _defaultState,
                    _states[0].name);
        s = 0;
    }
    Begin(s, 0, true);
}

const std::string& Animator::CurrentStateName() const {
    // The reference returned needs a string that outlives the call, even when no state is active.
    static const std::string none;
    return _current >= 0 ? _states[_current].name : none;
}

// _time is never wrapped, so this exceeds 1 once the end is passed: 5 s into a 2 s state gives
// 2.5. A zero duration reports 1 to avoid the division.
float Animator::NormalizedTime() const {
    if (_current < 0) return 0;
    double d = _states[_current].duration;
    return d > 0 ? static_cast<float>(_time / d) : 1.0f;
}

bool Animator::IsFinished() const {
    if (_current < 0) return false;
    const auto& s = _states[_current];
    return !s.loop && PlayheadReached(_time, s.duration);
}

void Animator::SetSpeed(float speed) {
    // Written as a negation so that NaN is rejected too. Zero is accepted and freezes the
    // playhead.
    if (!(speed >= 0)) {
        Log::Errorf("{}: Animator speed {} rejected (must be >= 0)", Path(), speed);
        return;
    }
    _speed = speed;
}

void Animator::Awake() {
    SortKeys();
    // A state chosen before Awake, by SetStates or Play, is kept.
    if (_current < 0) Reset();
}
void Animator::OnEnable() {
    Live().Add(this);
}
// The playhead is left alone, so enabling the animator again resumes where it stopped.
void Animator::OnDisable() {
    Live().Remove(this);
}

void Animator::AdvanceAll(float deltaTime) {
    Live().ForEach([&](Animator& a) { World::Guard(&a, "animator update", [&] { a.Advance(deltaTime); }); });
}

void Animator::Advance(float deltaTime) {
    if (_current < 0) return;
    const AnimatorStateData& st = _states[_current];
    // Both speeds multiply: 0.5 s at speed 2 and state speed 0.5 moves 0.5 s. A negative state
    // speed counts as 0.
    double step = static_cast<double>(deltaTime) * _speed * std::max(0.0f, st.speed);
    // Without a positive step _last stays as it was, so events at time 0 wait for the first real
    // advance.
    if (!(step > 0)) return;
    double prev = _last, now = _time + step;
    // Keys are collected first: a method they call may play another state.
    std::vector<std::size_t> keys;
    WalkPlayhead(
        prev, now, st.duration, st.loop, st.events.size(),
        [&](std::size_t i) { return static_cast<double>(st.events[i].time); },
        [&](std::size_t i) { keys.push_back(i); }, [] {});
    // Time and pose are stored before any event method runs; written afterwards, they would
    // overwrite the start time set by a Play from such a method.
    _time = now;
    _last = now;
    ApplyCurves();
    std::uint64_t play = _playCount;
    int state = _current;
    for (std::size_t i : keys) {
        // Once a method has started another state, even the same one again, the remaining keys
        // belong to the abandoned run and are dropped.
        if (_playCount != play || IsDestroyed()) break;
        FireEvent(_states[state].events[i]);
    }
}

// Only the first live component that has the method receives the event. The method's declared
// argument kind decides which of the key's parameters is passed.
void Animator::FireEvent(const AnimatorEventKey& key) {
    if (key.functionName.empty()) return;
    for (auto& comp : GetNode().Components()) {
        Component* c = comp.get();
        if (c->IsDestroyed()) continue;
        const MethodSlot* method = FindMethod(*c, key.functionName);
        if (!method) continue;
        CallArg arg;
        switch (method->argKind) {
            case CallArgKind::None:
                break;
            case CallArgKind::Int:
                arg = key.intParameter;
                break;
            case CallArgKind::Float:
                arg = key.floatParameter;
                break;
            case CallArgKind::String:
                arg = key.stringParameter;
                break;
            case CallArgKind::Bool:
                arg = key.intParameter != 0;
                break;
        }
        World::Guard(c, "animation event", [&] { method->invoke(*c, arg); });
        // Leaving here also avoids walking the component list further after the method may have
        // changed it.
        return;
    }
    // Each missing function name is logged once per animator, so a looping state does not repeat
    // the error every pass.
    if (std::find(_missingReceivers.begin(), _missingReceivers.end(), key.functionName) ==
        _missingReceivers.end()) {
        _missingReceivers.push_back(key.functionName);
        Log::Errorf("{}: animation event '{}' of state '{}' has no receiver on the node", Path(),
                    key.functionName, CurrentStateName());
    }
}

// Properties without a curve in this state keep whatever was last written to them; nothing
// restores them on a state change.
void Animator::ApplyCurves() const {
    if (_current < 0) return;
    const AnimatorStateData& st = _states[_current];
    if (st.curves.empty()) return;
    double t = PlayheadLocalTime(_time, st.duration, st.loop);
    RectTransform& rt = Transform();
    for (const AnimatorCurve& c : st.curves) {
        // Sampling an empty curve would return a default vector and overwrite the property with
        // it.
        if (c.keys.empty()) continue;
        Vector3 v = Sample(c, t);
        if (c.property == "position") {
            rt.SetAnchoredPosition({v.x, v.y});
        } else if (c.property == "scale") {
            rt.SetLocalScale(v);
        } else if (c.property == "rotation") {
            // Rotation and alpha are single numbers carried in x; alpha goes to each Graphic on
            // the node.
            rt.SetLocalRotationZ(v.x);
        } else if (c.property == "alpha") {
            for (Graphic* g : GetNode().GetComponents<Graphic>()) g->SetAlpha(v.x);
        }
    }
}

// ---- parameters -------------------------------------------------------------------------------

const AnimatorParameter* Animator::FindParameterConst(const std::string& name) const {
    // Silent lookup for the getters, which fall back to zero or false; the setters use
    // FindParameter, which logs a missing name.
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorParameter* Animator::FindParameter(const std::string& name, const char* what) {
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    Log::Errorf("{}: Animator.{}: parameter '{}' does not exist", Path(), what, name);
    return nullptr;
}

bool Animator::HasParameterOfType(const std::string& name, AnimatorParameterType type) const {
    if (name.empty()) return false;
    const AnimatorParameter* p = FindParameterConst(name);
    return p && p->type == type;
}

void Animator::SetFloat(const std::string& name, float value) {
    // Every parameter type shares one float and the type is not checked here, so SetFloat also
    // works on a bool or integer parameter.
    if (auto* p = FindParameter(name, "SetFloat")) p->value = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    // A float holds integers exactly only up to 16777216; 16777217 reads back as 16777216.
    if (auto* p = FindParameter(name, "SetInteger")) p->value = static_cast<float>(value);
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = FindParameter(name, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    // The trigger stays at 1 until ResetTrigger or another setter changes it; advancing does not
    // consume it.
    if (auto* p = FindParameter(name, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = FindParameter(name, "ResetTrigger")) p->value = 0;
}
float Animator::GetFloat(const std::string& name) const {
    const AnimatorParameter* p = FindParameterConst(name);
    return p ? p->value : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    const AnimatorParameter* p = FindParameterConst(name);
    // Rounds to nearest with halves away from zero, so a stored 2.5 reads as 3 and -2.5 as -3.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
bool Animator::GetBool(const std::string& name) const {
    const AnimatorParameter* p = FindParameterConst(name);
    return p && p->value != 0;
}

}  // namespace engine
