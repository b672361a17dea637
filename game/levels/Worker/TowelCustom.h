#pragma once
// TowelCustom: the reaction of the Worker level's towel. Every frame while the primary button or
// touch is held, the towel's rectangle is tested against its one target (strict overlap, both
// active): entering it stores the game time and loops "blood"; leaving it loops "idle8"; one
// switch per transition. Dropping the towel loops "idle8". The wipe itself is the template's
// scratch drag; its completion ends the step (Step3Towel).

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"

class TowelCustom : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(TowelCustom, "TowelCustom")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterWoker.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"blood", "idle8"}); }
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void SetAnimation(const std::string& animation);

    bool IsOverTarget() const { return _overlapStartTime >= 0; }

private:
    void OnDropItem();

    engine::Ref<engine::SkeletonView> _characterWoker;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _interactRects;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _towel;
    float _overlapStartTime = -1;
    engine::EventToken _dropToken = 0;
};
