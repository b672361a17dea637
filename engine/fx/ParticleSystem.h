#pragma once
// Particle systems (ENGINE-SEMANTICS §9): ParticleSystem ("ParticleSystem", drawn in the scene)
// and UIParticleSystem ("Coffee.UIExtensions.UIParticle", drawn inside the UI) share one
// simulation: a burst at the start of each cycle plus a steady rate, particles flying out of a
// circle at a speed, living a lifetime, drawn as small sprites that fade out. Each system has its
// own seeded RandomStream, so effects never shift gameplay draws.
//
//   Play()        starts emission; no effect while already playing.
//   Stop()        stops new particles; live ones finish (StopEmitting, the default);
//   Stop(.., StopEmittingAndClear) and Clear() remove live particles; Clear alone does not stop
//                 emission.
//   Refresh()     re-reads the settings (the UI system then plays).
//   isPlaying     true from Play until a Stop (false at once), or for a non-looping system until
//                 its duration has passed and its last particle died.
//   Showing a node with playOnEnable set starts it; hiding it stops and clears it.
//
// Play, Stop and Clear also reach the systems on child nodes unless asked not to. Systems advance
// in the animation phase (after keyframe animators) on scaled time, in tree order.

#include <vector>

#include "engine/core/Fields.h"
#include "engine/time/Random.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleSettings {
    float duration = 1;  // one cycle of emission
    bool looping = false;
    bool playOnEnable = true;
    float startLifetime = 0.8f;
    float startSpeed = 160;  // pixels per second
    float startSize = 28;    // pixels
    Color startColor = Color::white();
    SpriteName sprite;       // empty: plain squares of the colour
    float rateOverTime = 0;  // particles per second while emitting
    int burstCount = 12;     // at the start of each cycle
    int maxParticles = 64;
    float shapeRadius = 0;  // emission circle
    float gravity = 0;      // pixels per second^2, downwards
    float simulationSpeed = 1;
    int randomSeed = 0;  // 0: derived from the node's path
    bool fadeOut = true;
    void Fields(FieldVisitor& v);
};

class ParticleSystemBase : public Graphic {
public:
    ParticleSystemBase();

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Re-reads the settings (a UI system then plays).
    virtual void Refresh();

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isStopped() const { return !_playing && _particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Time inside the current emission cycle.
    float time() const { return static_cast<float>(_cycleTime); }

    // The authored settings; changes apply at the next Refresh (or Play after a stop).
    ParticleSettings& settings() { return _authored; }
    const ParticleSettings& settings() const { return _authored; }

    // Advances the simulation by a scaled delta (the animation phase does this).
    void Simulate(float deltaTime);
    static void AdvanceAll(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx) const override;
    void Fields(FieldVisitor& v) override;

protected:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void ReadSettings();
    void Emit(int count);

    struct Particle {
        Vector2 position, velocity;  // local units of the node
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
        Color color;
    };
    ParticleSettings _authored;
    ParticleSettings _run;
    std::vector<Particle> _particles;
    RandomStream _random;
    bool _seeded = false;
    std::uint32_t _seed = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _burstDue = false;
    double _cycleTime = 0;
    double _emitDebt = 0;
};

class ParticleSystem final : public ParticleSystemBase {
    ENGINE_COMPONENT(ParticleSystem, "ParticleSystem")
};

class UIParticleSystem final : public ParticleSystemBase {
    ENGINE_COMPONENT(UIParticleSystem, "Coffee.UIExtensions.UIParticle")
public:
    // Refreshed and then played.
    void Refresh() override;
};

}  // namespace engine

ENGINE_ENUM(engine::ParticleStopBehavior, {"StopEmittingAndClear", 0}, {"StopEmitting", 1});
