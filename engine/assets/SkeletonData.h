#pragma once
// Skeleton data as read from assets/skeletons/<name>.json: the rig a character is drawn with
// (bones, slots, skins of attachments), the animations it can play (duration, whether the loop
// joins cleanly, named events at times, timelines that move bones and switch or tint slots), and
// its mix times. Plain data: the animation runtime (engine/anim) reads it; the catalogue
// (engine/assets/Assets.h) owns it.
//
// File format (the authoring guide with a worked example is docs/content.md):
//   { "defaultMix": 0,
//     "bones": [ { "name": "root" },
//                { "name": "head", "parent": "root", "x": 0, "y": 180, "rotation": 0,
//                  "scaleX": 1, "scaleY": 1 } ],             parents come before their children
//     "slots": [ { "name": "head", "bone": "head", "attachment": "head", "color": "#FFFFFF" } ],
//                                                              array order = draw order (back first)
//     "skins": { "default": { "head": { "head": { "sprite": "ufo/head", "x": 0, "y": 0,
//                                                  "width": 300, "height": 260, "rotation": 0 } } },
//                "ad":      { "head": { "head": { "sprite": "ufo/head_ad", ... } } } },
//     "mixes": [ { "from": "idle", "to": "walk", "duration": 0.2 } ],      (optional)
//     "events": [ "sound", "eat" ],        (optional: when given, animations may fire only these)
//     "animations": {
//       "idle":  { "duration": 1.5, "loop": true,
//                  "bones": { "head": { "rotate":    [ { "time": 0, "value": 0, "curve": [0.25, 0, 0.75, 1]
//                  },
//                                                      { "time": 0.75, "value": 4 } ],
//                                       "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//                                       "scale":     [ { "time": 0, "x": 1, "y": 1, "curve": "stepped" } ] }
//                                       },
//                  "slots": { "head": { "attachment": [ { "time": 0.5, "name": null } ],
//                                       "color":      [ { "time": 0, "color": "#FFFFFFFF" } ] } } },
//       "eat":   { "duration": 1.2,
//                  "events": [ { "name": "sound", "time": 0.6 },
//                              { "name": "eat", "time": 0.7, "int": 2, "float": 0.5, "string": "x" } ] } } }
// Bone values are in the parent bone's space: x right, y up, rotation in degrees counter-clockwise;
// the root sits at the centre of the view's rectangle, one unit = one unit of the view. A key's
// "curve" shapes the span to the next key: "linear" (default), "stepped" (hold) or a cubic bezier
// [cx1, cy1, cx2, cy2] over the span's normalised time and value. Translate and scale keys are
// offsets from / factors on the setup values; rotate keys add degrees. A slot's attachment and
// colour keys stay on the slot after the animation (until SetSlotsToSetupPose); bones go back to
// the setup pose when no track keys them. "skins" may also be a plain array of names (no rig).
// "animations" may also be an array of objects with a "name" member; either way the order of the
// file is kept. Events are sorted by time (stable for equal times).

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct EventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// How a key eases into the next one.
struct CurveData {
    enum class Kind : std::uint8_t { Linear, Stepped, Bezier };
    static constexpr int kTableSteps = 32;
    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;  // Bezier control points over the span (0..1)
    // The eased fraction of the span at fraction t (0..1).
    float Apply(float t) const;
    // The bezier solved exactly (Apply reads the table once Prepare filled it).
    float Solve(float t) const;
    // Fills the table of eased values at kTableSteps + 1 even fractions (the loader calls it).
    void Prepare();
    bool prepared = false;
    float table[kTableSteps + 1] = {};
};

// One key: up to two values (rotate uses a; translate and scale a = x, b = y; colour uses rgba).
struct KeyData {
    float time = 0;
    float a = 0, b = 0, c = 0, d = 0;
    CurveData curve;
};

struct BoneTimelineData {
    enum class Kind : std::uint8_t { Rotate, Translate, Scale };
    int bone = -1;
    Kind kind = Kind::Rotate;
    std::vector<KeyData> keys;  // ascending time
};

struct SlotColorTimelineData {
    int slot = -1;
    std::vector<KeyData> keys;  // rgba in a, b, c, d
};

struct AttachmentKeyData {
    float time = 0;
    std::string name;  // empty: the slot shows nothing
};

struct SlotAttachmentTimelineData {
    int slot = -1;
    std::vector<AttachmentKeyData> keys;  // ascending time
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<EventData> events;  // ascending time
    bool loopSafe = false;          // authored to be played looped ("loop": true in the file)
    std::vector<BoneTimelineData> boneTimelines;
    std::vector<SlotColorTimelineData> colorTimelines;
    std::vector<SlotAttachmentTimelineData> attachmentTimelines;
    float LastKeyTime() const;  // the latest key of any timeline (0 without timelines)
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 = the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // setup attachment name; empty = none
    Color color = Color::white();
};

// A picture hung on a slot's bone: centred at (x, y) of the bone's space, rotated and sized.
struct AttachmentData {
    std::string name;
    std::string sprite;  // sprite catalogue name
    float x = 0, y = 0, rotation = 0, width = 100, height = 100;
    float cosRotation = 1, sinRotation = 0;  // of `rotation`, kept so drawing needs no trigonometry
    void SetRotation(float degrees) {
        rotation = degrees;
        float r = degrees * 0.017453292519943295f;
        cosRotation = std::cos(r);
        sinRotation = std::sin(r);
    }
};

struct SkinData {
    std::string name;
    // (slot index, attachment) pairs; looked up by slot and attachment name.
    std::vector<std::pair<int, AttachmentData>> attachments;
    const AttachmentData* Find(int slot, const std::string& attachmentName) const {
        for (const auto& [s, a] : attachments)
            if (s == slot && a.name == attachmentName) return &a;
        return nullptr;
    }
};

// A mix time for one ordered pair of animations (overrides the default mix).
struct MixData {
    std::string from;
    std::string to;
    float duration = 0;
};

struct SkeletonData {
    std::string name;
    float defaultMix = 0;
    std::vector<AnimationData> animations;
    std::vector<std::string> skins;
    std::vector<MixData> mixes;
    std::string file;  // the file it came from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;          // draw order
    std::vector<SkinData> skinData;       // attachment sets, "default" first when present
    std::vector<std::string> eventNames;  // declared events ("events": [...]); empty = any name

    bool HasRig() const { return !slots.empty(); }
    int FindBone(const std::string& boneName) const {
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].name == boneName) return static_cast<int>(i);
        return -1;
    }
    int FindSlot(const std::string& slotName) const {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].name == slotName) return static_cast<int>(i);
        return -1;
    }
    const SkinData* FindSkinData(const std::string& skinName) const {
        for (const SkinData& k : skinData)
            if (k.name == skinName) return &k;
        return nullptr;
    }
    // The attachment a slot shows under a skin: the skin's own, else the default skin's; null when
    // neither has it.
    const AttachmentData* FindAttachment(const std::string& skinName, int slot,
                                         const std::string& attachmentName) const {
        if (attachmentName.empty()) return nullptr;
        if (!skinName.empty() && skinName != "default")
            if (const SkinData* k = FindSkinData(skinName))
                if (const AttachmentData* a = k->Find(slot, attachmentName)) return a;
        if (const SkinData* k = FindSkinData("default")) return k->Find(slot, attachmentName);
        return nullptr;
    }

    // The animation with this name, or null.
    const AnimationData* FindAnimation(const std::string& animationName) const {
        for (const AnimationData& a : animations)
            if (a.name == animationName) return &a;
        return nullptr;
    }
    bool HasSkin(const std::string& skin) const {
        for (const std::string& s : skins)
            if (s == skin) return true;
        return false;
    }
    // Mix time from one animation to another: the pair's entry, else the default mix.
    float MixFor(const std::string& from, const std::string& to) const {
        for (const MixData& m : mixes)
            if (m.from == from && m.to == to) return m.duration;
        return defaultMix;
    }
};

}  // namespace engine
