/*
 * Builds one tween from the component's fields and drives it through a single handle. Animated
 * picks the object for the chosen kind, and Read and Write move that kind's value between the
 * object and a float array. _start keeps the value found before the first tween was made; Play,
 * Rewind and Restart write it back so that a new run begins from the same place. A new tween
 * starts from what the property holds, so PutStartBack has to come before Create.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TweenAnimation)

void TweenAnimation::Fields(FieldVisitor& v) {
    v.Field("kind", kind);
    v.Field("endValue", endValue);
    v.Field("endFloat", endFloat);
    v.Field("endColor", endColor);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("ease", ease);
    v.Field("curve", curve);
    v.Field("loops", loops);
    v.Field("loopType", loopType);
    v.Field("relative", relative);
    v.Field("isFrom", isFrom);
    v.Field("autoPlay", autoPlay);
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("rotateMode", rotateMode);
    v.Field("id", id);
    v.Field("vibrato", vibrato);
    v.Field("elasticity", elasticity);
    v.Field("onComplete", onComplete);
    v.Method("Play", &TweenAnimation::Play);
    v.Method("Pause", &TweenAnimation::Pause);
    v.Method("Rewind", &TweenAnimation::Rewind);
    v.Method("Restart", &TweenAnimation::Restart);
    v.Method("Kill", &TweenAnimation::Kill);
    v.Method("Complete", &TweenAnimation::Complete);
}

// A fade takes the Image first and the CanvasGroup only when there is no Image. Null can come back
// only for fade, colour and fill; the other kinds use the node's own transform.
Object* TweenAnimation::Animated() const {
    switch (kind) {
        case Kind::Fade:
            if (auto* img = GetComponent<Image>()) return img;
            return GetComponent<CanvasGroup>();
        case Kind::Color:
        case Kind::FillAmount:
            return GetComponent<Image>();
        default:
            return &Transform();
    }
}

// Fills only as many floats as the kind has: two for an anchored position, one for a fade or fill,
// four for a colour and three for the rest. The caller's array needs room for four. Returns false
// with the array untouched when the object is missing.
bool TweenAnimation::Read(float* out) const {
    Object* o = Animated();
    if (!o) return false;
    RectTransform& rt = Transform();
    switch (kind) {
        case Kind::AnchorPos: {
            Vector2 p = rt.anchoredPosition();
            out[0] = p.x, out[1] = p.y;
            break;
        }
        case Kind::LocalMove:
        case Kind::PunchPosition: {
            Vector3 p = rt.localPosition();
            out[0] = p.x, out[1] = p.y, out[2] = p.z;
            break;
        }
        case Kind::Move: {
            Vector3 p = rt.position();
            out[0] = p.x, out[1] = p.y, out[2] = p.z;
            break;
        }
        case Kind::Scale:
        case Kind::PunchScale: {
            Vector3 s = rt.localScale();
            out[0] = s.x, out[1] = s.y, out[2] = s.z;
            break;
        }
        case Kind::LocalRotate:
        case Kind::PunchRotation: {
            Vector3 e = rt.rawEulerAngles();
            out[0] = e.x, out[1] = e.y, out[2] = e.z;
            break;
        }
        case Kind::Fade:
            if (auto* img = dynamic_cast<Image*>(o))
                out[0] = img->color().a;
            else
                out[0] = static_cast<CanvasGroup*>(o)->alpha();
            break;
        case Kind::Color: {
            engine::Color c = static_cast<Image*>(o)->color();
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            break;
        }
        case Kind::FillAmount:
            out[0] = static_cast<Image*>(o)->fillAmount();
            break;
    }
    return true;
}

// Mirror of Read: both must keep the same component order for a kind, or a stored start would come
// back scrambled. Without an object it does nothing.
void TweenAnimation::Write(const float* v) const {
    Object* o = Animated();
    if (!o) return;
    RectTransform& rt = Transform();
    switch (kind) {
        case Kind::AnchorPos:
            rt.SetAnchoredPosition({v[0], v[1]});
            break;
        case Kind::LocalMove:
        case Kind::PunchPosition:
            rt.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Kind::Move:
            rt.SetPosition(Vector3(v[0], v[1], v[2]));
            break;
        case Kind::Scale:
        case Kind::PunchScale:
            rt.SetLocalScale({v[0], v[1], v[2]});
            break;
        case Kind::LocalRotate:
        case Kind::PunchRotation:
            rt.SetLocalEulerAngles({v[0], v[1], v[2]});
            break;
        case Kind::Fade:
            if (auto* img = dynamic_cast<Image*>(o)) {
                // The current colour is read back first so that only alpha changes and red, green
                // and blue keep what they hold now.
                engine::Color c = img->color();
                c.a = v[0];
                img->SetColor(c);
            } else {
                static_cast<CanvasGroup*>(o)->SetAlpha(v[0]);
            }
            break;
        case Kind::Color:
            static_cast<Image*>(o)->SetColor(engine::Color(v[0], v[1], v[2], v[3]));
            break;
        case Kind::FillAmount:
            static_cast<Image*>(o)->SetFillAmount(v[0]);
            break;
    }
}

void TweenAnimation::CaptureStart() {
    _hasStart = Read(_start);
}

void TweenAnimation::PutStartBack() {
    // The configured start is what the property held when the tween first played.
    if (!_hasStart) CaptureStart();
    // On the first call this writes back the value just read; later calls undo what earlier runs
    // did to the property.
    if (_hasStart) Write(_start);
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() {
    _tween.Kill();
}

void TweenAnimation::Create() {
    // Replaces _tween without ending the one it held, so callers come here only when that tween is
    // inactive or has just been killed.
    Object* o = Animated();
    if (!o) {
        Log::Errorf("TweenAnimation: no {} to animate on {}",
                    kind == Kind::Fade ? "Image or CanvasGroup" : "Image", Path());
        return;
    }
    RectTransform& rt = Transform();
    TweenHandle t;
    switch (kind) {
        case Kind::AnchorPos:
            t = Tween::AnchorPos(rt, endValue.xy(), duration);
            break;
        case Kind::LocalMove:
            t = Tween::LocalMove(rt, endValue, duration);
            break;
        case Kind::Move:
            t = Tween::Move(rt, endValue, duration);
            break;
        case Kind::Scale:
            t = Tween::Scale(rt, endValue, duration);
            break;
        case Kind::LocalRotate:
            t = Tween::LocalRotate(rt, endValue, duration, rotateMode);
            break;
        case Kind::Fade:
            if (auto* img = dynamic_cast<Image*>(o))
                t = Tween::Fade(img, endFloat, duration);
            else
                t = Tween::Fade(static_cast<CanvasGroup*>(o), endFloat, duration);
            break;
        case Kind::Color:
            t = Tween::ColorTo(static_cast<Image*>(o), endColor, duration);
            break;
        case Kind::FillAmount:
            t = Tween::FillAmount(static_cast<Image*>(o), endFloat, duration);
            break;
        case Kind::PunchPosition:
            t = Tween::PunchPosition(rt, endValue, duration, vibrato, elasticity);
            break;
        case Kind::PunchScale:
            t = Tween::PunchScale(rt, endValue, duration, vibrato, elasticity);
            break;
        case Kind::PunchRotation:
            t = Tween::PunchRotation(rt, endValue, duration, vibrato, elasticity);
            break;
    }
    if (ease == Ease::Custom)
        t.SetEase(curve);
    else
        t.SetEase(ease);
    t.SetLoops(loops, loopType).SetDelay(delay).SetId(id).SetUpdate(ignoreTimeScale);
    if (relative) t.SetRelative(true);
    // The value on the property at this moment becomes the end of the run, which is another reason
    // for PutStartBack to come first.
    if (isFrom) t.From(relative);
    // The callback holds a Ref rather than a plain pointer and tests it when it fires, so nothing
    // is raised once the component no longer resolves.
    t.OnComplete([self = Ref<TweenAnimation>(this)] {
        if (TweenAnimation* me = self.Get()) me->onComplete.Invoke();
    });
    _tween = t;
}

void TweenAnimation::Play() {
    // An active tween is only resumed and keeps its settings; fields changed since then take
    // effect when Create next runs.
    if (_tween.IsActive()) {
        _tween.Play();
        return;
    }
    PutStartBack();
    Create();
}

void TweenAnimation::Pause() {
    _tween.Pause();
}

void TweenAnimation::Rewind() {
    _tween.Kill();
    // The handle is emptied as well, so the next Play finds no active tween and builds a new one.
    _tween.Reset();
    PutStartBack();
}

void TweenAnimation::Restart() {
    _tween.Kill();
    PutStartBack();
    Create();
}

void TweenAnimation::Kill() {
    _tween.Kill();
}

void TweenAnimation::Complete() {
    // True asks for a jump to the end before the tween is ended. The manager does that only for a
    // finite loop count; an endless tween just ends where it is.
    _tween.Kill(true);
}

}  // namespace engine
