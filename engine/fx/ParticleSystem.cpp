/*
 * Simulates and draws sprite particles for both system types. The authored settings are copied,
 * with limits applied, into a run copy that emission, motion and drawing use. Play arms a cycle,
 * the frame hook then calls Simulate on the systems in the live list, and Draw turns the surviving
 * particles into quads. Systems join that list when enabled and leave it when disabled, so a
 * disabled one gets no updates from the hook.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/LiveList.h"
#include "engine/base/StaticReset.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem)
ENGINE_REGISTER_COMPONENT(UIParticleSystem)

namespace {
LiveList<ParticleSystemBase>& Live() {
    static LiveList<ParticleSystemBase> list;
    return list;
}
StaticResetRegistrar resetLive([] { Live().Clear(); });
// Phase 6, last: after tweens (0), skeleton views (10) and keyframe animators (20).
FrameHookRegistrar advanceHook(Phase::Animation, 30, "particles",
                               [] { ParticleSystemBase::AdvanceAll(Time::deltaTime()); });

// FNV-1a over the bytes of the string, so the same path gives the same seed on each run. A result
// of 0 becomes 1.
std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h ? h : 1;
}
}  // namespace

void ParticleSettings::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnEnable", playOnEnable);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("sprite", sprite);
    v.Field("rateOverTime", rateOverTime);
    v.Field("burstCount", burstCount);
    v.Field("maxParticles", maxParticles);
    v.Field("shapeRadius", shapeRadius);
    v.Field("gravity", gravity);
    v.Field("simulationSpeed", simulationSpeed);
    v.Field("randomSeed", randomSeed);
    v.Field("fadeOut", fadeOut);
}

ParticleSystemBase::ParticleSystemBase() {
    _raycastTarget = false;
}

void ParticleSystemBase::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    _authored.Fields(v);
}

void ParticleSystemBase::ReadSettings() {
    // Later edits to the authored values stay unseen until this copy is made again. Out-of-range
    // values are limited here, so a maxParticles of 5000 runs as 1000. Speed, size and gravity
    // pass unchanged and may be negative.
    _run = _authored;
    _run.duration = std::max(0.0f, _run.duration);
    _run.startLifetime = std::max(0.0f, _run.startLifetime);
    _run.maxParticles = std::clamp(_run.maxParticles, 0, 1000);
    _run.burstCount = std::max(0, _run.burstCount);
    _run.rateOverTime = std::max(0.0f, _run.rateOverTime);
    _run.simulationSpeed = std::max(0.0f, _run.simulationSpeed);
    // The stream is seeded once, and again whenever the seed setting changes.
    std::uint32_t seed = _run.randomSeed != 0 ? static_cast<std::uint32_t>(_run.randomSeed) : Hash(Path());
    // With an unchanged seed the stream carries on where it was, so a second Play gives different
    // particles from the first. With randomSeed 0, a changed path changes the seed too.
    if (!_seeded || seed != _seed) {
        _random.Seed(seed);
        _seed = seed;
        _seeded = true;
    }
}

template <class F>
void ParticleSystemBase::ForSelfAndChildren(bool withChildren, F&& fn) {
    fn(*this);
    if (!withChildren) return;
    // Systems on active child nodes (and further systems of this node).
    for (ParticleSystemBase* s : GetComponentsInChildren<ParticleSystemBase>(false))
        if (s != this) fn(*s);
}

void ParticleSystemBase::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystemBase& s) {
        // Checked for each system, so a playing parent is skipped while its stopped children still
        // start. A one-shot system whose last particles are still flying also counts as playing.
        if (s._playing) return;
        if (!s._emitting) s.ReadSettings();
        s._playing = true;
        s._emitting = true;
        // The burst waits for the next Simulate with a positive delta, so no particle is added
        // during Play itself.
        s._burstDue = true;
        s._cycleTime = 0;
        s._emitDebt = 0;
    });
}

void ParticleSystemBase::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystemBase& s) {
        s._playing = false;
        s._emitting = false;
        s._burstDue = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s._particles.clear();
    });
}

void ParticleSystemBase::Clear(bool withChildren) {
    // The emission flags stay as they are. If emission had already ended, the next effective
    // Simulate finds the list empty and ends playing.
    ForSelfAndChildren(withChildren, [](ParticleSystemBase& s) { s._particles.clear(); });
}

void ParticleSystemBase::Refresh() {
    // The cycle is not restarted. Live particles keep the velocity, lifetime, size and colour they
    // were born with, but gravity, sprite and fadeOut apply to them at once.
    ReadSettings();
}

void UIParticleSystem::Refresh() {
    // Stopping has to come first, because Play returns early for a system that is still playing.
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    ReadSettings();
    Play(false);
}

void ParticleSystemBase::Awake() {
    ReadSettings();
}

void ParticleSystemBase::OnEnable() {
    Live().Add(this);
    if (_authored.playOnEnable) Play(false);
}

void ParticleSystemBase::OnDisable() {
    Live().Remove(this);
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystemBase::AdvanceAll(float deltaTime) {
    Live().ForEach(
        [&](ParticleSystemBase& s) { World::Guard(&s, "particle update", [&] { s.Simulate(deltaTime); }); });
}

void ParticleSystemBase::Emit(int count) {
    // With a maximum of 64 and 60 alive, a burst of 12 adds 4 and drops the rest. If a refresh
    // lowered the maximum below the live count, room is negative and the loop does not run.
    int room = _run.maxParticles - static_cast<int>(_particles.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        float angle = _random.Range(0.0f, 2 * math::kPi);
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area. A zero radius skips this draw, which
        // shifts the later values taken from the stream.
        float at = _run.shapeRadius > 0 ? _run.shapeRadius * std::sqrt(_random.Value()) : 0.0f;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        p.position = dir * at;
        p.velocity = dir * (_run.startSpeed * _random.Range(0.6f, 1.0f));
        p.lifetime = _run.startLifetime * _random.Range(0.8f, 1.0f);
        p.size = _run.startSize * _random.Range(0.7f, 1.0f);
        p.rotation = _random.Range(0.0f, 360.0f);
        p.spin = _random.Range(-180.0f, 180.0f);
        p.color = _run.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystemBase::Simulate(float deltaTime) {
    double dt = static_cast<double>(deltaTime) * _run.simulationSpeed;
    // Written as a negation so that NaN is rejected as well. A simulationSpeed of 0 freezes ageing
    // and emission alike.
    if (!(dt > 0)) return;
    // Live particles age, move and die.
    for (Particle& p : _particles) {
        p.age += static_cast<float>(dt);
        p.velocity.y -= _run.gravity * static_cast<float>(dt);
        p.position += p.velocity * static_cast<float>(dt);
        p.rotation += p.spin * static_cast<float>(dt);
    }
    // Dead particles go before emission so that their places are free for new ones in the same
    // step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime - 1e-6f; });
    // Emission over the cycle: a burst at its start, then the rate.
    if (_emitting) {
        double left = dt;
        // One long step can cross several cycles. For a looping duration of 1 and a dt of 2.5 from
        // a fresh start, this fires three bursts and leaves the cycle time at 0.5.
        while (left > 0 && _emitting) {
            if (_burstDue) {
                Emit(_run.burstCount);
                _burstDue = false;
            }
            double cycleLeft = _run.duration - _cycleTime;
            // With a duration of 0 the whole step is used once: the burst and this step's share of
            // the rate come out, then emission ends even if looping is set.
            double step = _run.duration > 0 ? std::min(left, std::max(0.0, cycleLeft)) : left;
            _emitDebt += step * _run.rateOverTime;
            // The fraction is carried over: at 25 per second and steps of 0.02, the debt grows by
            // 0.5 and one particle appears every second step. Particles refused for lack of room
            // are still paid off, so no backlog builds up.
            int n = static_cast<int>(std::floor(_emitDebt));
            if (n > 0) {
                Emit(n);
                _emitDebt -= n;
            }
            _cycleTime += step;
            left -= step;
            if (_run.duration <= 0 || _cycleTime >= _run.duration - 1e-9) {
                if (_run.looping && _run.duration > 0) {
                    _cycleTime = 0;
                    _burstDue = true;
                } else {
                    _emitting = false;
                }
            }
        }
    }
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystemBase::Draw(DrawContext& ctx) const {
    if (!ctx.list || _particles.empty()) return;
    Color base = DrawColor(ctx);
    const RectTransform& rt = Transform();
    Affine2 m = rt.WorldMatrix();
    Vector3 scale = rt.lossyScale();
    // Positions go through the full matrix, but sizes use the mean of both axis scales, so sprites
    // stay square: scales 2 and 4 give 3.
    float s = (std::fabs(scale.x) + std::fabs(scale.y)) * 0.5f;
    for (const Particle& p : _particles) {
        Vector2 c = m.Apply(p.position);
        float half = p.size * s * 0.5f;
        float rad = p.rotation * math::kDeg2Rad;
        // u and v are perpendicular half edges, and the corners run around the square in order.
        Vector2 u{std::cos(rad) * half, std::sin(rad) * half};
        Vector2 v{-u.y, u.x};
        DrawItem item;
        item.kind = DrawItem::Kind::Quad;
        item.corners = {c - u - v, c - u + v, c + u + v, c + u - v};
        float fade = _run.fadeOut && p.lifetime > 0 ? 1.0f - p.age / p.lifetime : 1.0f;
        item.color = {p.color.r * base.r, p.color.g * base.g, p.color.b * base.b,
                      math::Clamp01(p.color.a) * base.a * math::Clamp01(fade)};
        item.sprite = _run.sprite.name;
        item.clip = ctx.clip;
        ctx.list->Add(std::move(item));
    }
}

}  // namespace engine
