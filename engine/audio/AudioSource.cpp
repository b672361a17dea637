/*
 * Runs the playing state of a source from clock readings alone; the back end is told what to do
 * and never asked whether a voice has ended. A source holds at most one main voice, replaced by
 * each Play, and a list of overlapping one-shots. Each voice stores a start time, or a frozen
 * position while paused, and queries work out the rest from the clock. Finished voices stay stored
 * until Prune drops them, so queries test Sounding instead of trusting that a voice exists.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

namespace {
constexpr double kEpsilon = 1e-9;  // "reached" tolerance shared with waits and tweens
}

void AudioSource::Fields(FieldVisitor& v) {
    v.Field("clip", _clipName);
    v.Field("loop", _loop);
    v.Field("volume", _volume, 1.0f);
    v.Field("mute", _mute);
    v.Field("playOnAwake", _playOnAwake, false);
    v.Field("useScaledTime", _useScaledTime, false);
}

double AudioSource::Clock() const {
    return _useScaledTime ? Time::frameTime() : Time::unscaledTime();
}

// With start 10 and the clock at 12.5 the position is 2.5; a paused voice reports its frozen
// position whatever the clock does.
double AudioSource::Elapsed(const Voice& v) const {
    return v.paused ? v.elapsed : Clock() - v.start;
}

// A looped voice with a clip never ends by itself. A 2 s clip started at 10 is over once the clock
// reaches 12, give or take the tolerance.
bool AudioSource::Sounding(const Voice& v) const {
    if (!v.clip) return false;
    return v.loop || Elapsed(v) < static_cast<double>(v.clip.length()) - kEpsilon;
}

void AudioSource::Record(AudioCallKind kind, const std::string& clip, float value, bool implicit) const {
    AudioCall c;
    c.kind = kind;
    c.source = Id();
    c.sourcePath = Path();
    c.clip = clip;
    c.value = value;
    c.implicit = implicit;
    c.frame = Time::frameCount();
    c.time = Time::unscaledTime();
    c.scaledTime = Time::frameTime();
    AudioRecorder::Record(std::move(c));
}

void AudioSource::ResolveClip() {
    // Equal names mean the clip is already resolved. A name that failed to load leaves a null
    // clip, so it is looked up again at the next Play.
    if (_clipName.name == _clip.name()) return;
    _clip = _clipName.empty() ? AudioClip() : AudioClip::Load(_clipName.name);
    if (!_clipName.empty() && !_clip)
        Log::Errorf("{}: AudioSource clip '{}' not found", Path(), _clipName.name);
}

void AudioSource::SetClip(AudioClip clip) {
    _clip = std::move(clip);
    // The name is written back so that ResolveClip sees a match and keeps this clip, which need
    // not be in the catalogue.
    _clipName = SoundName(_clip.name());
}

void AudioSource::SetClip(const std::string& soundName) {
    _clipName = SoundName(soundName);
    ResolveClip();
}

void AudioSource::SetVolume(float volume) {
    // NaN and infinity become 0 here, because clamping would not make a NaN usable.
    float v = std::isfinite(volume) ? math::Clamp01(volume) : 0.0f;
    if (v == _volume) return;
    _volume = v;
    Record(AudioCallKind::Volume, _clip.name(), _volume);
    // Voices already sounding get the new level too, each multiplied by its own scale: volume 0.5
    // with a one-shot scale of 0.5 gives 0.25.
    if (_hasMain) Audio::Backend().SetVolume(_main.id, Effective(_main));
    for (auto& o : _oneShots) Audio::Backend().SetVolume(o.id, Effective(o));
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    Record(AudioCallKind::Mute, _clip.name(), mute ? 1.0f : 0.0f);
    if (_hasMain) Audio::Backend().SetVolume(_main.id, Effective(_main));
    for (auto& o : _oneShots) Audio::Backend().SetVolume(o.id, Effective(o));
}

bool AudioSource::CheckLive(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Errorf("{}: AudioSource.{} on an inactive or disabled source", Path(), what);
    return false;
}

// Drops voices whose clip has run out and stops them in the back end, which frees what it held for
// them. Paused voices stay, since their position is frozen and they may be resumed.
void AudioSource::Prune() {
    if (_hasMain && !_main.loop && !_main.paused && !Sounding(_main)) {
        Audio::Backend().Stop(_main.id);
        _hasMain = false;
    }
    std::erase_if(_oneShots, [&](const Voice& v) {
        if (v.paused || Sounding(v)) return false;
        Audio::Backend().Stop(v.id);
        return true;
    });
}

void AudioSource::Play() {
    if (!CheckLive("Play")) return;
    ResolveClip();
    Prune();
    // Recorded before the clip is checked, so a Play with no clip still leaves a record, and it
    // still stops the previous main voice.
    Record(AudioCallKind::Play, _clip.name());
    if (_hasMain) Audio::Backend().Stop(_main.id);
    _hasMain = false;
    // One-shots go on; a pause ends with the restart.
    for (auto& o : _oneShots) {
        if (!o.paused) continue;
        o.paused = false;
        // Moves the start so the position carries on: 1.5 s played and resumed at 20 gives a start
        // of 18.5.
        o.start = Clock() - o.elapsed;
        Audio::Backend().Resume(o.id);
    }
    if (!_clip) return;
    // The loop flag is copied into the voice, so SetLoop takes effect at the next Play.
    _main = Voice{Audio::NewVoice(), _clip, _loop, 1.0f, Clock(), 0, false};
    _hasMain = true;
    Audio::Backend().Start(_main.id, _main.clip, _main.loop, Effective(_main));
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!CheckLive("PlayOneShot")) return;
    if (!clip) {
        Log::Errorf("{}: AudioSource.PlayOneShot with no clip", Path());
        return;
    }
    Prune();
    // A negative scale becomes 0 and a non-finite one becomes 1. Values above 1 are kept, so a
    // one-shot can make up for a low source volume.
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    Record(AudioCallKind::PlayOneShot, clip.name(), scale);
    Voice v{Audio::NewVoice(), clip, false, scale, Clock(), 0, false};
    Audio::Backend().Start(v.id, v.clip, false, Effective(v));
    _oneShots.push_back(std::move(v));
}

void AudioSource::StopAll(bool implicit) {
    // Recorded even when nothing sounds; OnDisable avoids that by asking first whether a voice is
    // held.
    Record(AudioCallKind::Stop, _clip.name(), 0, implicit);
    if (_hasMain) Audio::Backend().Stop(_main.id);
    _hasMain = false;
    for (auto& o : _oneShots) Audio::Backend().Stop(o.id);
    _oneShots.clear();
}

void AudioSource::Stop() {
    StopAll(false);
}

void AudioSource::Pause() {
    Record(AudioCallKind::Pause, _clip.name());
    // Must come before the freezing: a finished voice marked as paused would be kept by Prune and
    // make isPaused true.
    Prune();
    auto pause = [&](Voice& v) {
        if (v.paused) return;
        v.elapsed = Clock() - v.start;
        v.paused = true;
        Audio::Backend().Pause(v.id);
    };
    if (_hasMain) pause(_main);
    for (auto& o : _oneShots) pause(o);
}

void AudioSource::UnPause() {
    Record(AudioCallKind::UnPause, _clip.name());
    auto resume = [&](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        v.start = Clock() - v.elapsed;
        Audio::Backend().Resume(v.id);
    };
    if (_hasMain) resume(_main);
    for (auto& o : _oneShots) resume(o);
}

bool AudioSource::isPlaying() const {
    if (_hasMain && !_main.paused && Sounding(_main)) return true;
    for (const auto& o : _oneShots)
        if (!o.paused && Sounding(o)) return true;
    return false;
}

bool AudioSource::IsPlayingClip(const AudioClip& clip) const {
    // Clips compare by name, so another handle to the same sound matches. One-shots do not count
    // here.
    return _hasMain && clip && _main.clip == clip && (_main.paused || Sounding(_main));
}

bool AudioSource::isPaused() const {
    if (_hasMain && _main.paused) return true;
    for (const auto& o : _oneShots)
        if (o.paused) return true;
    return false;
}

float AudioSource::time() const {
    if (!_hasMain || !_main.clip) return 0;
    double e = Elapsed(_main);
    double len = _main.clip.length();
    if (len <= 0) return 0;
    // Folds the running time into one pass of the loop: 5 s into a 2 s clip reads 1.
    if (_main.loop) e = std::fmod(e, len);
    return static_cast<float>(std::clamp(e, 0.0, len));
}

int AudioSource::OneShotCount() const {
    int n = 0;
    for (const auto& o : _oneShots)
        if (o.paused || Sounding(o)) ++n;
    return n;
}

void AudioSource::Awake() {
    ResolveClip();
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Without a held voice no implicit Stop is recorded.
    bool any = _hasMain || !_oneShots.empty();
    if (any) StopAll(true);
}

}  // namespace engine
