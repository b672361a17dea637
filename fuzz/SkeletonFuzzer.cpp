// Skeleton data: any text read as a skeleton file. A skeleton read without faults must hold only
// what posing relies on: bones whose parents come before them, slots on existing bones, and
// animations of a sane length.

#include "engine/assets/Assets.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::vector<engine::AssetFault> faults;
    const engine::SkeletonData sk =
        engine::Assets::ParseSkeleton("fuzz", "fuzz.json", fuzz::Text(data, size), faults);
    if (!faults.empty()) return 0;
    for (std::size_t i = 0; i < sk.bones.size(); ++i) fuzz::Require(sk.bones[i].parent < static_cast<int>(i));
    for (const auto& slot : sk.slots)
        fuzz::Require(slot.bone >= 0 && slot.bone < static_cast<int>(sk.bones.size()));
    for (const auto& anim : sk.animations) {
        fuzz::Require(anim.duration >= 0 && anim.duration <= 600);
        for (const auto& ev : anim.events) fuzz::Require(ev.time >= 0 && ev.time <= anim.duration);
        for (const auto& t : anim.boneTimelines)
            fuzz::Require(t.bone >= 0 && t.bone < static_cast<int>(sk.bones.size()));
        for (const auto& t : anim.colorTimelines)
            fuzz::Require(t.slot >= 0 && t.slot < static_cast<int>(sk.slots.size()));
        for (const auto& t : anim.attachmentTimelines)
            fuzz::Require(t.slot >= 0 && t.slot < static_cast<int>(sk.slots.size()));
    }
    return 0;
}
