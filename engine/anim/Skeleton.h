#pragma once
// The skeleton a view draws: its data, the active skin and each slot's current attachment and
// colour. Attachment and colour keys leave their value on the slot (as a character keeps a part
// an animation took away) until SetSlotsToSetupPose; the drawing resolves the attachment through
// the skin each time, so a skin change or a reset shows in the very next drawing, even while the
// animation is frozen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SkeletonData.h"

namespace engine {

class Object;

class Skeleton {
public:
    // A slot's value between drawings. `attachment` points into the data (null = nothing shown).
    struct SlotState {
        const std::string* attachment = nullptr;
        Color color = Color::white();
        // The drawing's lookup through the skins, kept while the attachment and skin stay.
        mutable const AttachmentData* resolved = nullptr;
        mutable const std::string* resolvedFor = nullptr;
        mutable std::uint32_t resolvedSkin = 0;
    };
    // The attachment a slot shows under the active skin (null = nothing).
    const AttachmentData* ShownAttachment(std::size_t slot) const {
        const SlotState& s = _slots[slot];
        if (!s.attachment) return nullptr;
        if (s.resolvedFor != s.attachment || s.resolvedSkin != _skinVersion) {
            s.resolved = _data->FindAttachment(_skin, static_cast<int>(slot), *s.attachment);
            s.resolvedFor = s.attachment;
            s.resolvedSkin = _skinVersion;
        }
        return s.resolved;
    }

    void SetData(std::shared_ptr<const SkeletonData> data) {
        _data = std::move(data);
        _skin.clear();
        ++_skinVersion;
        ResetSlots();
    }
    const SkeletonData* Data() const { return _data.get(); }
    void SetOwner(const Object* owner) { _owner = owner; }

    // The active skin ("" = the default skin).
    const std::string& SkinName() const { return _skin; }
    // Unknown names are a bad call (logged with skeleton and name); the skin stays. "default" and
    // "" always exist. Returns whether the skin was set.
    bool SetSkin(const std::string& skinName);
    void SetSlotsToSetupPose() {
        ++_slotResets;
        ResetSlots();
    }
    std::vector<SlotState>& Slots() { return _slots; }
    const std::vector<SlotState>& Slots() const { return _slots; }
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
    void ResetSlots() {
        _slots.assign(_data ? _data->slots.size() : 0, SlotState{});
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const SlotData& d = _data->slots[i];
            _slots[i] = {d.attachment.empty() ? nullptr : &d.attachment, d.color};
        }
    }

    std::shared_ptr<const SkeletonData> _data;
    std::vector<SlotState> _slots;
    std::uint32_t _skinVersion = 1;  // bumped by every skin or data change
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
