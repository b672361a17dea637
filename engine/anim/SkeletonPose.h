#pragma once
// The pose of a skeleton, computed from its AnimationState at drawing time, and the draw items of
// its attachments. The state's rules are untouched; the pose only reads it:
//   - bones start at the setup pose; each track in turn (0 first) applies the timelines of its
//     current entry at the entry's animation time (looped: inside the current loop; one-shot:
//     clamped to the end, so a finished one-shot holds its last pose), replacing the values its
//     keys name, so a higher track overrides the keys it has and leaves the rest;
//   - an entry with a mix above 0 cross-fades from the previous pose: from the entry it mixes out
//     of while the state still runs that one (a queued take-over), else from the pose last drawn
//     when the entry took over (a SetAnimation cut), over the mix duration;
//   - attachment and colour keys write the skeleton's slot state, which persists (Skeleton.h).
//     They are applied as the state advances, not when drawn, so what a slot shows never depends
//     on which frames were drawn: after every update (each current entry at its time), and for an
//     entry that completes at its end even when a completion handler replaces it at once;
//   - an empty entry ("<empty>") keys nothing: its track mixes back to what lies below.
// Buffers are sized when the data changes; computing and drawing allocate nothing after that
// (draw items copy sprite names, which stay within the short-string buffer for names up to 15
// characters).

#include <array>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class SkeletonPose {
public:
    // Recomputes the bones (local and world, in skeleton space: root origin, y up).
    void Compute(const AnimationState& state, const Skeleton& skeleton);
    // Writes the slot keys of every current entry, tracks in order, at its time into the skeleton.
    static void ApplySlots(const AnimationState& state, Skeleton& skeleton);
    // Writes one entry's slot keys at its animation time `time` (its end for a completion).
    static void ApplyEntrySlots(const TrackEntryRecord& entry, double time, Skeleton& skeleton);
    // Appends one quad per slot showing an attachment, in draw order: skeleton space mapped by
    // `toWorld`, colour = tint x slot colour, clipped to `clip`.
    void AppendDraw(const Skeleton& skeleton, const Affine2& toWorld, Color tint, const Rect& clip,
                    DrawList& list) const;

    const std::vector<BonePose>& Local() const { return _local; }
    const std::vector<Affine2>& World() const { return _world; }
    // The four skeleton-space corners of an attachment on a bone (bottom-left, top-left,
    // top-right, bottom-right).
    std::array<Vector2, 4> AttachmentCorners(int bone, const AttachmentData& a) const;

private:
    struct TrackMemory {
        TrackEntry entry;  // the entry seen last (held, so its address is never reused meanwhile)
        bool fromSnapshot = false;
        std::vector<BonePose> snapshot;
    };
    void Resize(const SkeletonData& data);
    static void ApplyBones(const SkeletonData& data, const TrackEntryRecord& e, std::vector<BonePose>& bones);

    const SkeletonData* _data = nullptr;
    std::vector<BonePose> _local, _from;
    std::vector<Affine2> _world;
    std::vector<TrackMemory> _tracks;
    bool _drawn = false;
};

}  // namespace engine
