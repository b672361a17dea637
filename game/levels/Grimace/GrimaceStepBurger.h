#pragma once
// GrimaceStepBurger: Grimace eats three burgers. They appear one by one (0.5 s apart) and can be
// taken 1.5 s after Begin; while one is held the others are blocked. A burger released within 150
// units (inclusive) of the mouth's position, taken in Begin, is eaten: the eating sound at 0.5 s,
// animation "3", "4", then "5", every burger blocked for 2 s, then a direct 100 ms vibration and
// the next bite (or, after the third, the finish). Released farther away it goes back and the
// hand starts again from the first burger not eaten. The bar is never moved.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/drag/UIDragAndDrop.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class GrimaceStepBurger : public GrellTransformStepController {
    ENGINE_COMPONENT(GrimaceStepBurger, "GrimaceStepBurger")
public:
    static constexpr float kEatDistance = 150;

    void Fields(engine::FieldVisitor& v) override;
    void DeclarePlays(SkeletonPlays& plays) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin() override;

    void OnPickUpBurger1() { OnPickUp(0); }
    void OnDropBurger1() { OnDropBurger(0); }
    void OnPickUpBurger2() { OnPickUp(1); }
    void OnDropBurger2() { OnDropBurger(1); }
    void OnPickUpBurger3() { OnPickUp(2); }
    void OnDropBurger3() { OnDropBurger(2); }
    int BurgerEatenCount() const { return _burgerEatenCount; }

private:
    engine::Task BeginRoutine();
    engine::Task HandleDropBurgerToMout();
    engine::Task PlaySpawnBurgerAnimation();
    void PlayEatAnimation(int burgerEaten);
    void PlayTutorial();
    void StopTutorial();
    void OnPickUp(int k);
    void OnDropBurger(int k);
    UIDragAndDrop* Burger(int k) const;
    void SetBurgersEnabled(bool on, int except = -1);

    engine::Ref<engine::Node> _hairclip;
    engine::Ref<engine::Node> _hairCliped;
    engine::Ref<UIDragAndDrop> _burger1;
    engine::Ref<UIDragAndDrop> _burger2;
    engine::Ref<UIDragAndDrop> _burger3;
    engine::Ref<engine::RectTransform> _moutTarget;
    engine::Ref<engine::RectTransform> _tutorialHand;
    engine::Vector2 _moutPosition{0, 0};
    int _burgerEatenCount = 0;
    bool _isBurger1Eaten = false;
    bool _isBurger2Eaten = false;
    bool _isBurger3Eaten = false;
    engine::Vector2 _burger1Pos{0, 0};
    engine::Vector2 _burger2Pos{0, 0};
    engine::Vector2 _burger3Pos{0, 0};
    LoopingHand _hand;
};
