#pragma once
// Reading the rig half of a skeleton file (bones, slots, skins of attachments, and each
// animation's bone and slot timelines) into SkeletonData. The catalogue's skeleton parser calls
// these; the format is described in SkeletonData.h. Every fault goes to `fault` with a message
// naming the member; the faulty element is skipped and the rest still loads.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/SkeletonData.h"

namespace engine::skeleton_rig {

using Json = nlohmann::ordered_json;
using Fault = std::function<void(const std::string&)>;

void ReadBones(const Json& v, SkeletonData& sk, const Fault& fault);
// Needs the bones.
void ReadSlots(const Json& v, SkeletonData& sk, const Fault& fault);
// The object form of "skins" (name -> slot -> attachment name -> attachment); needs the slots.
void ReadSkins(const Json& v, SkeletonData& sk, const Fault& fault);
// An animation's "bones" or "slots" member; keys must be in time order and within the duration.
void ReadBoneTimelines(const Json& v, const SkeletonData& sk, AnimationData& anim, const std::string& where,
                       const Fault& fault);
void ReadSlotTimelines(const Json& v, const SkeletonData& sk, AnimationData& anim, const std::string& where,
                       const Fault& fault);
// Cross-checks once everything is read: setup and keyed attachments exist in some skin.
void CheckAttachments(const SkeletonData& sk, const Fault& fault);

}  // namespace engine::skeleton_rig
