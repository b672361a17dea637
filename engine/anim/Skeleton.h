#pragma once
// The skeleton a view draws: its data, the active skin and the setup-pose resets. The placeholder
// drawing reads the skin directly, so a change shows in the very next drawing, even while the
// animation is frozen.

#include <memory>
#include <string>

#include "engine/assets/SkeletonData.h"

namespace engine {

class Object;

class Skeleton {
public:
    void SetData(std::shared_ptr<const SkeletonData> data) {
        _data = std::move(data);
        _skin.clear();
    }
    const SkeletonData* Data() const { return _data.get(); }
    void SetOwner(const Object* owner) { _owner = owner; }

    // The active skin ("" = the default skin).
    const std::string& SkinName() const { return _skin; }
    // Unknown names are a bad call (logged with skeleton and name); the skin stays. "default" and
    // "" always exist. Returns whether the skin was set.
    bool SetSkin(const std::string& skinName);
    void SetSlotsToSetupPose() { ++_slotResets; }
    void SetBonesToSetupPose() { ++_boneResets; }
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    int SlotSetupPoseCount() const { return _slotResets; }
    int BoneSetupPoseCount() const { return _boneResets; }

    // The animation of that name in the data, or null.
    const AnimationData* FindAnimation(const std::string& animationName) const {
        return _data ? _data->FindAnimation(animationName) : nullptr;
    }

private:
    std::shared_ptr<const SkeletonData> _data;
    const Object* _owner = nullptr;
    std::string _skin;
    int _slotResets = 0;
    int _boneResets = 0;
};

// Skeleton data by catalogue name, shared by every view that names it. Each entry is a copy of
// the catalogue's data, so views and track-entry handles stay valid whatever the catalogue does
// later; a changed catalogue entry is picked up by views initialised afterwards. Null when the
// name is unknown.
std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& name);

}  // namespace engine
