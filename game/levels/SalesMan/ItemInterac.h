#pragma once
// ItemInterac: the SalesMan trigger-tool base. Each frame while the primary pointer is held, every
// active target of _interactRects that the item's rectangle overlaps, in array order: the item's
// object active state is set to _isDisableItem, the target's to _isDisableInteractable, OnInteract
// is raised, then OnInteractable(). OnEvent plays _soundKey with 50 ms of vibration at "sound".
//
// With both switches true the item and the target stay active, so a hit repeats on every held
// frame; the checking loader reports such a template (one of the two must be deactivated).

#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "game/shell/audio/MorviSound.h"

class ItemInterac : public engine::Component {
public:
    static constexpr int kVibration = 50;

    engine::EventList<> OnInteract;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void Update() override;

    virtual void OnEvent(engine::TrackEntry trackEntry, const engine::EventData& e);
    virtual void OnInteractable() = 0;
    // Whether a hit is tested this frame (default: always). An item busy with its last hit says no,
    // so it neither hides another target nor raises OnInteract meanwhile.
    virtual bool CanInteract() const { return true; }

protected:
    engine::Ref<engine::SkeletonView> _character;
    bool _isDisableItem = false;
    bool _isDisableInteractable = false;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> _interactRects;
    engine::Ref<MorviSound> _soundKey;
};
