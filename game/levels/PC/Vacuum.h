#pragma once
// MorviTransform::PC::Vacuum: the PC level's hose. When it starts it waits 3 frames and draws the
// hose line once. On every drag movement of the head: the line is kept up to date and its plug
// follows the head (both started at the first movement, stopped when the hose is disabled), and
// the pivot of every loose part creeps toward the nozzle (target): by distance / size of the unit
// vector toward it, clamped to [0, 1], with the anchored position moved so that the part stays
// where it is on screen. A part of zero (or not finite) size is left alone, since its pivot
// cannot be divided by it.
//
// Every part's OnInteract counts one. The first release with every part taken sends the hose
// 2000 to the left (local X, 1 s, InBack); then it hides itself and raises OnDoneStep. A release
// before that does nothing (the head glides home as every drag item does); the send-away is
// latched, so a second release while it runs does nothing either.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/lines/LineHandler.h"
#include "game/levels/PC/FootBack.h"

namespace MorviTransform::PC {

class Vacuum : public engine::Component {
    ENGINE_COMPONENT(Vacuum, "MorviTransform.PC.Vacuum")
public:
    static constexpr int kDrawDelayFrames = 3;
    static constexpr float kSendOffset = 2000;
    static constexpr float kSendDuration = 1;
    static constexpr float kTooClose = 1e-5f;

    engine::EventList<> OnDoneStep;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

    void OnDragVacuum(engine::Vector2 position);
    void OnDropVacuum();
    void OnInteracFootBack();

    int CountInterac() const { return _countInterac; }
    bool IsSent() const { return _isSent; }

    // The pivot `part` gets from one creep step toward the world point `to`: unchanged for a part
    // of zero or not finite size.
    static engine::Vector2 CreptPivot(const engine::RectTransform& part, engine::Vector2 to, float distance);

private:
    engine::Task DrawOnce();
    void MovePivot(engine::RectTransform& part) const;

    engine::Ref<Robot::UILine::LineHandler> _lineHandler;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _vacuumHead;
    std::vector<engine::Ref<FootBack>> _listFootBack;
    std::vector<engine::Ref<engine::RectTransform>> _listRectFootBack;
    engine::Ref<engine::RectTransform> target;
    float distance = 100;
    int _countInterac = 0;
    bool _isFollowing = false;
    bool _isSent = false;
};

}  // namespace MorviTransform::PC
