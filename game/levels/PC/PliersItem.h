#pragma once
// MorviTransform::PC::PliersItem: the PC level's pliers, carrying three wire ends one at a time.
//
//   IndexWire(i)   the tip touched wire i's end: ignored while a wire is held; else the jaw closes
//                  (local rotation 0 in 0.05 s, linear) and wire i is held
//   drag           while a wire is held its line is kept up to date and its plug follows the tip
//                  (started once per held wire)
//   release        ignored while a wire is held (it stays held for the next drag); else the jaw
//                  opens (-10 degrees in 0.05 s); once the step is done the pliers hide and their
//                  pictures fade out (0.3 s) and hide
//   OnInterac      the held wire reached its place: nothing is held, the jaw opens, the wire's
//                  line and plug stop; the third wire hides the pliers, and 0.2 s later the
//                  tutorial mark and the black screen hide, _pcDamage plays and "idle8" plays once;
//                  0.5 s after it completes OnCompleteStep is raised
//
// Waits are game time bound to this component, which sits on an object the pliers' drag item is
// a child of (hiding the pliers does not stop them).

#include <functional>
#include <vector>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/lines/LineHandler.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/levels/PC/WireInteractable.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::PC {

class PliersItem : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(PliersItem, "MorviTransform.PC.PliersItem")
public:
    const engine::SkeletonView* PlaysOn() const override { return _characterPC.Get(); }
    void DeclarePlays(SkeletonPlays& plays) const override { plays.Animations({"idle8"}); }
    static constexpr int kWireCount = 3;
    static constexpr float kJawDuration = 0.05f;
    static constexpr float kJawOpen = -10;
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kDoneDelay = 0.2f;
    static constexpr float kCompleteDelay = 0.5f;

    std::function<void()> OnCompleteStep;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void OnCanDrag();
    void IndexWire(int index);
    void OnDragItem(engine::Vector2 position);
    void OnDropItem();
    void OnInterac();

    bool IsHolding() const { return _isInteractable; }
    int HeldWire() const { return _indexWire; }
    int CountWire() const { return _countWire; }
    bool IsDoneStep() const { return _isDoneStep; }

private:
    void TurnJaw(float z);
    Robot::UILine::LineHandler* Line(int index) const;
    engine::Task DoneRoutine();
    engine::Task CompleteRoutine();

    engine::Ref<engine::RectTransform> _headPliers;
    engine::Ref<engine::RectTransform> _pliersLeft;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _pliersDragAndDrop;
    engine::Ref<engine::SkeletonView> _characterPC;
    engine::Ref<engine::Node> _boneBlackScreen;
    engine::Ref<engine::Node> _circleTutorial;
    engine::Ref<MorviSound> _pcDamage;
    std::vector<engine::Ref<WireInteractable>> _ListWireInteractables;
    std::vector<engine::Ref<Robot::UILine::LineHandler>> _listLineHandle;
    std::vector<engine::Ref<engine::Image>> _listPliersImage;
    bool _isInteractable = false;
    int _indexWire = -1;
    int _countWire = 0;
    bool _isDoneStep = false;
    bool _isFollowing = false;
    engine::TweenHandle _pliersRotation;
};

}  // namespace MorviTransform::PC
