#pragma once
// TweenAnimation: an editor-set tween on its own node (ENGINE-SEMANTICS §5.10): kind, end value,
// duration, ease, loops, delay, autoplay. The configured start is the value the property has when
// the tween first plays (or is first rewound).
//  - Play: resumes a paused tween; when none is playing, starts one from the configured start.
//  - Pause: pauses the running tween.
//  - Rewind: kills the tween, puts the configured start back and stays paused.
//  - Restart: kills the tween and plays from the configured start.
//  - Kill / Complete: ends the tween (Complete applies the end values and raises onComplete).
// With autoPlay the tween starts at Start. Fades, colours and fills drive the Image on the node
// (a fade falls back to the node's CanvasGroup); the other kinds drive the node's transform.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Component {
    ENGINE_COMPONENT(TweenAnimation, "TweenAnimation")
public:
    enum class Kind {
        AnchorPos,      // endValue.xy
        LocalMove,      // endValue
        Move,           // endValue (world)
        Scale,          // endValue
        LocalRotate,    // endValue (Euler degrees)
        Fade,           // endFloat
        Color,          // endColor
        FillAmount,     // endFloat
        PunchPosition,  // endValue = punch
        PunchScale,
        PunchRotation,
    };

    Kind kind = Kind::Scale;
    Vector3 endValue{1, 1, 1};
    float endFloat = 1;
    engine::Color endColor = engine::Color::white();
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    AnimationCurve curve;  // used when ease is Custom
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool isFrom = false;
    bool autoPlay = true;
    bool ignoreTimeScale = false;
    RotateMode rotateMode = RotateMode::Fast;
    std::string id;
    int vibrato = 10;
    float elasticity = 1;
    EventList<> onComplete;

    void Play();
    void Pause();
    void Rewind();
    void Restart();
    void Kill();
    void Complete();
    bool IsPlaying() const { return _tween.IsPlaying(); }
    const TweenHandle& Handle() const { return _tween; }

    void Start() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& v) override;

private:
    // The animated object (transform, image or canvas group); null when the kind has none here.
    Object* Animated() const;
    bool Read(float* out) const;
    void Write(const float* v) const;
    void CaptureStart();
    void PutStartBack();
    void Create();

    float _start[4] = {0, 0, 0, 0};
    bool _hasStart = false;
    TweenHandle _tween;
};

}  // namespace engine

ENGINE_ENUM(engine::TweenAnimation::Kind, {"AnchorPos", 0}, {"LocalMove", 1}, {"Move", 2}, {"Scale", 3},
            {"LocalRotate", 4}, {"Fade", 5}, {"Color", 6}, {"FillAmount", 7}, {"PunchPosition", 8},
            {"PunchScale", 9}, {"PunchRotation", 10});
