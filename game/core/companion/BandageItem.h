#pragma once
// BandageItem: the two-wound bandage. Init (from its step's Play) subscribes the bandage's pick-up
// and drop and keeps its local position as home. Each physics step while the bandage is held
// (between pick-up and drop): the top wound, then the bottom one, each acting once: on overlap
// (strict, both active) the wound is hidden, the bandage is hidden and put back home (it loses
// its press: no drop follows), and the wound's animation plays (table below, then its idle looped),
// with WoundTop / WoundBottom raised first. Then "Bandage" on the sound controller, vibration
// 100 ms, 1.0 s (game time, bound to the item); after the second wound OnDoneStep, else the bandage
// shows at home and takes the pointer again.
//
//   wound   other already covered   animation    idle
//   top     no                      "bandage1"   "idle7"
//   top     yes                     "bandage4"   "idle8"
//   bottom  no                      "bandage3"   "idle11"
//   bottom  yes                     "bandage2"   "idle8"
//
// A level's own bandage derives it and writes its own table in its constructor.

#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDropItem.h"
#include "game/core/steps/CharacterPlays.h"
#include "game/shell/audio/SoundController.h"

class BandageItem : public engine::Component, public CharacterPlays {
    ENGINE_COMPONENT(BandageItem, "BandageItem")
public:
    static constexpr float kNextWoundDelay = 1.0f;
    static constexpr int kVibration = 100;

    struct Row {
        std::string animation;
        std::string idle;
    };
    // [wound: 0 top, 1 bottom][other wound already covered]
    struct Table {
        Row rows[2][2] = {{{"bandage1", "idle7"}, {"bandage4", "idle8"}},
                          {{"bandage3", "idle11"}, {"bandage2", "idle8"}}};
    };

    engine::EventList<> OnDoneStep;
    engine::EventList<> WoundTop;
    engine::EventList<> WoundBottom;

    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    const engine::SkeletonView* PlaysOn() const override { return _characterHat.Get(); }
    // Every animation and idle of the table.
    void DeclarePlays(SkeletonPlays& plays) const override;

    int CountBandage() const { return _countBandage; }
    engine::RectTransform* RectItem() const { return _rectItem.Get(); }

protected:
    virtual void CheckPlayAniBandage(bool isTop);
    engine::Task CheckDoneStep();
    // For a level's own bandage: its reset position, its count of covered wounds, whether a
    // wound is covered, and leaving the pick-up and drop early.
    void SetInitBandagePosition(engine::Vector3 position) { _initBandagePosition = position; }
    int AddBandage() { return ++_countBandage; }
    bool IsWoundCovered(bool isTop) const { return isTop ? _topFirst : _bottomFirst; }
    void Unsubscribe();

    Table _table;
    engine::Ref<MorviTransform::SoundController> _soundController;
    engine::Ref<engine::SkeletonView> _characterHat;
    engine::Ref<MorviTransform::BaseItem::UIDragAndDropItem> _bandageItem;
    engine::Ref<engine::RectTransform> _rectItem;
    engine::Ref<engine::RectTransform> _wound1;
    engine::Ref<engine::RectTransform> _wound2;

private:
    void OnPickup() { _isCollisionWound = true; }
    void OnDrop() { _isCollisionWound = false; }
    bool TryWound(engine::Ref<engine::RectTransform>& wound, bool& acted, bool& first, bool isTop);

    bool _topFirst = false;
    bool _bottomFirst = false;
    bool _isCollisionWound = false;
    bool _isColliderTop = false;
    bool _isColliderBottom = false;
    bool _subscribed = false;
    int _countBandage = 0;
    engine::Vector3 _initBandagePosition{0, 0, 0};
};
