/*
 * Poses a skeleton's bones from the entries playing on its tracks and turns its slots' attachments
 * into quads. Compute lays the tracks' bone keys over the setup pose, cross-fades entries that are
 * mixing in, then multiplies the result down the bone tree. Slot keys take a separate path,
 * written straight into the Skeleton. AppendDraw joins the two, so Compute has to run first on the
 * same data.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Playhead.h"

namespace engine {

namespace {

// The index of the last key at or before t (-1 when t is before the first key).
template <class Key>
int KeyAt(const std::vector<Key>& keys, float t) {
    // Keys must be sorted by time. The search stops at the first key later than t, so a key
    // exactly at t counts as reached: with keys at 0, 0.5 and 1, t = 0.5 stops at index 2 and
    // gives 1.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// The timeline's value at t: before the first key its first value, after the last its last, in
// between the span's curve.
void Sample(const std::vector<KeyData>& keys, float t, float out[4]) {
    int i = KeyAt(keys, t);
    // There must be at least one key: index 0 is read even when t lies before the first.
    const KeyData& k0 = keys[std::max(i, 0)];
    if (i < 0 || i + 1 >= static_cast<int>(keys.size())) {
        out[0] = k0.a, out[1] = k0.b, out[2] = k0.c, out[3] = k0.d;
        return;
    }
    const KeyData& k1 = keys[i + 1];
    float span = k1.time - k0.time;
    // The curve of the key that opens the span reshapes the linear fraction: keys at 1 and 3 with
    // t = 1.5 pass it 0.25.
    float f = k0.curve.Apply(span > 0 ? (t - k0.time) / span : 1.0f);
    out[0] = k0.a + (k1.a - k0.a) * f;
    out[1] = k0.b + (k1.b - k0.b) * f;
    out[2] = k0.c + (k1.c - k0.c) * f;
    out[3] = k0.d + (k1.d - k0.d) * f;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Scales first, then rotates, then moves. (a, b) is the image of the x axis, (c, d) of the y axis:
// rotation 90 with scaleX 2 gives about (0, 2).
Affine2 LocalMatrix(const BonePose& p) {
    float r = p.rotation * (3.14159265358979f / 180.0f);
    float cs = std::cos(r), sn = std::sin(r);
    Affine2 m;
    m.a = cs * p.scaleX;
    m.b = sn * p.scaleX;
    m.c = -sn * p.scaleY;
    m.d = cs * p.scaleY;
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

}  // namespace

// Forgets the tracks' entries and clears _drawn too, so a pose of the former data can't become the
// start of a fade.
void SkeletonPose::Resize(const SkeletonData& data) {
    _data = &data;
    _local.assign(data.bones.size(), BonePose{});
    _from.assign(data.bones.size(), BonePose{});
    _world.assign(data.bones.size(), Affine2{});
    _tracks.assign(AnimationState::kMaxTracks, TrackMemory{});
    for (auto& t : _tracks) t.snapshot.reserve(data.bones.size());
    _drawn = false;
}

void SkeletonPose::ApplyBones(const SkeletonData& data, const TrackEntryRecord& e,
                              std::vector<BonePose>& bones) {
    if (e.IsEmptyAnimation()) return;
    const AnimationData& anim = e.Animation();
    float t = static_cast<float>(PlayheadLocalTime(e.TrackTimePrecise(), anim.duration, e.Loop()));
    float v[4];
    for (const BoneTimelineData& tl : anim.boneTimelines) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size())) continue;
        const BoneData& setup = data.bones[tl.bone];
        BonePose& b = bones[tl.bone];
        Sample(tl.keys, t, v);
        // Keys are relative to the setup pose, not to what a lower track wrote: setup rotation 30
        // and a key of 15 give 45 whatever was there before.
        switch (tl.kind) {
            case BoneTimelineData::Kind::Rotate:
                b.rotation = setup.rotation + v[0];
                break;
            case BoneTimelineData::Kind::Translate:
                b.x = setup.x + v[0], b.y = setup.y + v[1];
                break;
            case BoneTimelineData::Kind::Scale:
                b.scaleX = setup.scaleX * v[0], b.scaleY = setup.scaleY * v[1];
                break;
        }
    }
}

void SkeletonPose::ApplyEntrySlots(const TrackEntryRecord& e, double time, Skeleton& skeleton) {
    if (e.IsEmptyAnimation() || !skeleton.Data()) return;
    const AnimationData& anim = e.Animation();
    float t = static_cast<float>(time);
    auto& state = skeleton.Slots();
    float v[4];
    for (const SlotColorTimelineData& tl : anim.colorTimelines) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(state.size())) continue;
        Sample(tl.keys, t, v);
        // Unlike bone keys, a colour key replaces the value outright, with no setup colour mixed
        // in.
        state[tl.slot].color = {v[0], v[1], v[2], v[3]};
    }
    for (const SlotAttachmentTimelineData& tl : anim.attachmentTimelines) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(state.size())) continue;
        int i = KeyAt(tl.keys, t);
        if (i < 0) continue;  // before its first key the slot keeps what it shows
        const std::string& name = tl.keys[i].name;
        // Points at the key's own string, so the animation data must outlive the slot state. An
        // empty name hides the slot.
        state[tl.slot].attachment = name.empty() ? nullptr : &name;
    }
}

void SkeletonPose::ApplySlots(const AnimationState& state, Skeleton& skeleton) {
    if (!skeleton.Data()) return;
    for (int i = 0; i < state.TrackCount(); ++i) {
        TrackEntry e = state.GetCurrent(i);
        if (!e) continue;
        ApplyEntrySlots(*e.Get(), PlayheadLocalTime(e->TrackTimePrecise(), e->Duration(), e->Loop()),
                        skeleton);
    }
}

void SkeletonPose::Compute(const AnimationState& state, const Skeleton& skeleton) {
    const SkeletonData* data = skeleton.Data();
    if (!data) return;
    if (data != _data || _local.size() != data->bones.size()) Resize(*data);

    // Entries that took over since the last drawing and mix in from it keep that pose.
    int tracks = std::min(state.TrackCount(), AnimationState::kMaxTracks);
    // Must run before _local is reset below, while it still holds the last computed pose to
    // snapshot. The loop covers the tracks past the current count as well, so their held entries
    // are released.
    for (int i = 0; i < AnimationState::kMaxTracks; ++i) {
        TrackMemory& m = _tracks[i];
        TrackEntry cur = i < tracks ? state.GetCurrent(i) : TrackEntry{};
        if (cur == m.entry) continue;
        m.entry = cur;
        m.fromSnapshot = cur && _drawn && cur->MixDuration() > 0 && !cur->MixingFrom();
        if (m.fromSnapshot) m.snapshot.assign(_local.begin(), _local.end());
    }

    for (std::size_t i = 0; i < data->bones.size(); ++i) {
        const BoneData& b = data->bones[i];
        _local[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    for (int i = 0; i < tracks; ++i) {
        TrackMemory& m = _tracks[i];
        if (!m.entry) continue;
        const TrackEntryRecord& e = *m.entry.Get();
        const TrackEntryRecord* from = e.MixingFrom();
        float mix = e.MixDuration();
        float alpha = 1;
        if (mix > 0 && from)
            alpha = std::clamp(e.MixTime() / mix, 0.0f, 1.0f);
        else if (mix > 0 && m.fromSnapshot)
            alpha = std::clamp(e.TrackTime() / mix, 0.0f, 1.0f);
        // Reached at once without a mix. Clearing the flag ends a snapshot fade for good.
        if (alpha >= 1) {
            m.fromSnapshot = false;
            ApplyBones(*data, e, _local);
            continue;
        }
        // Cross-fade: the outgoing pose (live or kept), the incoming one, blended by alpha.
        if (from) {
            // Copied before the incoming entry overwrites _local, so bones the outgoing entry
            // doesn't key keep the lower tracks' values.
            _from.assign(_local.begin(), _local.end());
            ApplyBones(*data, *from, _from);
        } else {
            _from.assign(m.snapshot.begin(), m.snapshot.end());
        }
        ApplyBones(*data, e, _local);
        for (std::size_t b = 0; b < _local.size(); ++b) {
            BonePose& p = _local[b];
            const BonePose& q = _from[b];
            // With alpha 0.25, x going from 10 to 20 gives 12.5.
            p = {Lerp(q.x, p.x, alpha), Lerp(q.y, p.y, alpha), Lerp(q.rotation, p.rotation, alpha),
                 Lerp(q.scaleX, p.scaleX, alpha), Lerp(q.scaleY, p.scaleY, alpha)};
        }
    }

    for (std::size_t i = 0; i < _local.size(); ++i) {
        Affine2 m = LocalMatrix(_local[i]);
        int parent = data->bones[i].parent;
        // A parent must come before its children, as its world matrix has to be ready here. Any
        // other parent index makes the bone a root.
        _world[i] = parent >= 0 && parent < static_cast<int>(i) ? _world[parent] * m : m;
    }
    _drawn = true;
}

std::array<Vector2, 4> SkeletonPose::AttachmentCorners(int bone, const AttachmentData& a) const {
    // A bone index out of range falls back to the default matrix.
    Affine2 m = bone >= 0 && bone < static_cast<int>(_world.size()) ? _world[bone] : Affine2{};
    float hw = a.width / 2, hh = a.height / 2;
    // Corner (±hw, ±hh) rotated by the attachment's angle and moved to its offset, in bone space.
    float c = a.cosRotation, s = a.sinRotation;
    // With no offset, cosine 0 and sine 1, a 40 x 20 picture's corner (-20, -10) lands at (10,
    // -20).
    auto corner = [&](float u, float v) { return m.Apply({a.x + c * u - s * v, a.y + s * u + c * v}); };
    return {corner(-hw, -hh), corner(-hw, hh), corner(hw, hh), corner(hw, -hh)};
}

void SkeletonPose::AppendDraw(const Skeleton& skeleton, const Affine2& toWorld, Color tint, const Rect& clip,
                              DrawList& list) const {
    const SkeletonData* data = skeleton.Data();
    // The matrices belong to the data last computed; for other data nothing is drawn.
    if (!data || data != _data) return;
    const auto& slots = skeleton.Slots();
    for (std::size_t i = 0; i < data->slots.size() && i < slots.size(); ++i) {
        const Skeleton::SlotState& s = slots[i];
        const AttachmentData* a = skeleton.ShownAttachment(i);
        if (!a) continue;
        Color c{tint.r * s.color.r, tint.g * s.color.g, tint.b * s.color.b, tint.a * s.color.a};
        // Tested before Emplace, so a slot faded out adds no item: tint alpha 0.5 times slot alpha
        // 0.002 is 0.001 and is skipped.
        if (c.a <= 0.002f) continue;
        DrawItem& item = list.Emplace();
        auto corners = AttachmentCorners(data->slots[i].bone, *a);
        for (int k = 0; k < 4; ++k) item.corners[k] = toWorld.Apply(corners[k]);
        item.color = c;
        item.sprite = a->sprite;
        item.label = a->sprite;  // shown only with the asset-name debug key, on a missing picture
        item.fontSize = 24;
        item.clip = clip;
    }
}

}  // namespace engine
