#pragma once
// MorviTransform::Brown::PliersItem: the cotton pliers of the Brown level's first step (the
// cotton-and-tray step without its pull phase: one rubbing tool, a 0.9 threshold, and a tray that
// comes in and goes back). It sits beside the pliers' DragWithScratchable and listens to the
// tool's progress report (the mean of its cards) while it lives.
//
//   each physics step, the first overlap of _pliersItem with _cottonRect: _bandageSound, the blood
//     card _scratchBlood switched on, _cottonInPliers shown;
//   each progress p: _cottonRed's alpha becomes p; above 0.9 (strictly) it stops listening and the
//     tray slides (world position) to _posTargetMoveTray in 0.5 s, then counts as in place;
//     CheckOnMouseUp (wired to the pliers' drop) does the same slide when the blood manager's
//     progress is above 0.9;
//   each physics step, _cottonInPliers over the tray in place: the cotton moves from the pliers to
//     the tray and the tray slides back to _posStartTray in 0.5 s; then OnDoneStep1 and
//     _groupStep1 hidden.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"
#include "engine/ui/Image.h"
#include "game/core/drag/DragWithScratchable.h"
#include "game/shell/audio/MorviSound.h"

namespace MorviTransform::Brown {

class PliersItem : public engine::Component {
    ENGINE_COMPONENT(PliersItem, "MorviTransform.Brown.PliersItem")
public:
    static constexpr float kTrayThreshold = 0.9f;
    static constexpr float kTrayMove = 0.5f;

    engine::EventList<> OnDoneStep1;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void CheckOnMouseUp();

    bool IsCollisionCotton() const { return _isCollisionCotton; }
    bool IsCollisionTray() const { return _isCollisionTray; }

private:
    void OnProgress(float progress);
    void Listen();
    void StopListening();
    void MoveTray();

    engine::Ref<engine::Image> _cottonRed;
    engine::Ref<engine::Node> _groupStep1;
    engine::Ref<MorviSound> _bandageSound;
    engine::Ref<engine::ScratchSurface> _scratchBlood;
    engine::Ref<engine::ScratchManager> scratchCardManager;
    engine::Ref<engine::RectTransform> _cottonInPliers;
    engine::Ref<engine::RectTransform> _cottonInTray;
    engine::Ref<engine::RectTransform> _cottonRect;
    engine::Ref<engine::RectTransform> _pliersItem;
    engine::Ref<engine::RectTransform> _tray;
    engine::Ref<engine::RectTransform> _posStartTray;
    engine::Ref<engine::RectTransform> _posTargetMoveTray;
    engine::Ref<DragWithScratchable> dragWithScratchable;
    bool _isCollisionCotton = false;
    bool _isCollisionTray = false;
    bool _listening = false;
    bool _stopped = false;
    bool _trayCalled = false;
    bool _done = false;
};

}  // namespace MorviTransform::Brown
