#pragma once
// MorviTransform::DragInterfaceStep: the frame every step of the drag-interface levels follows.
// The step owns passive tools (RyxDrag::DragByInterface) and makes every test itself in the
// tools' begin, drag and end callbacks; this base gives it the pieces those callbacks are made
// of, each written once:
//
//   EnterTool     dragging off, tool shown, slide in (Left 300 in 0.5 s unless told otherwise,
//                 tagged "GAMEPLAY"); on arrival dragging on, the arrival place becomes the reset
//                 position, then the step's own `ready`.
//   SetupHand     the path hand: put on the first point of _tfPathList, a linear path through all
//                 of them over _moveTime, looping with restart; shown when the tween starts.
//   HideHand      hides the hand (and stops its path) when it is shown.
//   Hits          strict overlap of two rectangles, both objects active.
//   FirstHit      the first element of a list, in list order, whose rectangle the tool hits.
//   Snap          takes the tool from the player (dragging off, RemoveAllEvent) and moves it to a
//                 world point in 0.2 s, turning to a z angle at the same time when given; then
//                 the step's action.
//   LeaveTool     the tool's exit (Left 1000 in 0.5 s, ease InBack, tagged "GAMEPLAY").
//   Wait          a wait on scaled game time bound to the step: a routine stops silently there
//                 when the level is left.
//
// A press on a tool runs its first drag callback before its begin callback, so a tool pressed
// while already over its target scores in the press frame. The snap's move and turn tweens target
// the tool and die with it.

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/DragByInterface.h"
#include "game/core/drag/MoveDirection.h"
#include "game/core/steps/StepController.h"

class MorviSound;

namespace MorviTransform {

class DragInterfaceStep : public StepController {
    ENGINE_COMPONENT(DragInterfaceStep, "MorviTransform.DragInterfaceStep")
public:
    static constexpr float kEnterOffset = 300;
    static constexpr float kEnterDuration = 0.5f;
    static constexpr float kLeaveOffset = 1000;
    static constexpr float kLeaveDuration = 0.5f;
    static constexpr float kSnapDuration = 0.2f;
    static constexpr int kPathResolution = 10;

    // The hand's fields (_tfPathList, _tfHand, _moveTime); a step without a hand leaves them empty.
    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Strict overlap of the two world rectangles; false when either is missing or inactive.
    static bool Hits(const engine::RectTransform* a, const engine::RectTransform* b);
    // The index of the first element of `list` whose rectangle (`rectOf(element)`) `tool` hits,
    // or -1. At most one element is taken per test.
    template <class List, class RectOf>
    static int FirstHit(const engine::RectTransform* tool, const List& list, RectOf rectOf) {
        int i = 0;
        for (const auto& element : list) {
            if (Hits(tool, rectOf(element))) return i;
            ++i;
        }
        return -1;
    }

protected:
    void EnterTool(RyxDrag::DragByInterface* tool, std::function<void()> ready,
                   MoveDirection direction = MoveDirection::Left, float offset = kEnterOffset);
    // The slide of any rectangle (a generator, a tray) with the tool entrance's values.
    static void SlideIn(engine::RectTransform* item, std::function<void()> ready,
                        MoveDirection direction = MoveDirection::Left, float offset = kEnterOffset);
    static void LeaveTool(engine::RectTransform* tool, MoveDirection direction = MoveDirection::Left,
                          float offset = kLeaveOffset, std::function<void()> onLeft = {});
    static void LeaveTool(RyxDrag::DragByInterface* tool, MoveDirection direction = MoveDirection::Left,
                          float offset = kLeaveOffset, std::function<void()> onLeft = {});
    void Snap(RyxDrag::DragByInterface* tool, engine::Vector3 worldPoint, std::optional<float> angleZ,
              std::function<void()> then);

    void SetupHand();
    void HideHand();
    bool IsHandShown() const;

    engine::WaitAwaiter Wait(float seconds) const;
    static void Vibrate(int milliseconds);
    static void PlaySound(const engine::Ref<MorviSound>& sound);
    static void StopSound(const engine::Ref<MorviSound>& sound);
    // Track 0 of the character: the named animation, looped or once (null view: nothing).
    engine::TrackEntry SetCharacter(const std::string& animation, bool loop);
    // Queued after what track 0 plays (delay 0).
    engine::TrackEntry QueueCharacter(const std::string& animation, bool loop);

    std::vector<engine::Ref<engine::RectTransform>> _tfPathList;
    engine::Ref<engine::RectTransform> _tfHand;
    float _moveTime = 1;
};

}  // namespace MorviTransform
