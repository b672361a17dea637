#pragma once
// EyeDropStep: the shape of the six eye-drop steps (Huggy and MrTomato, left eye, right eye and the
// right eye's second chance). Begin marks the step (the right eyes start the bar at 50), shows and
// punches the bottle and points the hand at it; one tap lets a drop fall 120 units into the eye.
//
//   Huggy     the bar tweens 0-50 (left) or 50-100 (right) over 2 s from the tap; the eye-change
//             sound at 1.5 s; on landing a 100 ms vibration and the eye animation; 3 s after the
//             tap the step ends: the left eye without the success effect, the right eyes with the
//             skin "ad".
//   MrTomato  the bar jumps to 50 or 100 at the tap; on landing a 100 ms vibration, the eye-change
//             sound and the healed eye fading in over 1 s; the step ends when the fade completes
//             (the right eyes with the skin "ad"), 1.5 s after the tap.
//
// The level classes name the variant; the second chances add their link (SecondChance).

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/monster/GrellTransformStepController.h"
#include "game/core/monster/LoopingHand.h"

class EyeDropStep : public GrellTransformStepController {
public:
    enum class Monster { Huggy, MrTomato };
    enum class Eye { Left, Right, RightAgain };

    static constexpr float kDropFall = 120;
    static constexpr float kDropDuration = 0.5f;
    static constexpr float kHuggyEnd = 3.0f;
    static constexpr float kHuggyEyeSound = 1.5f;
    static constexpr float kHuggyProgressDuration = 2.0f;
    static constexpr float kMrTomatoFade = 1.0f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(engine::SkeletonView* monsterSpine) override;
    void Begin() override;
    void DeclarePlays(SkeletonPlays& plays) const override;

    void OnClickedEyeDrops();

protected:
    EyeDropStep(Monster monster, Eye eye) : _monster(monster), _eye_(eye) {}
    // A second chance marks its linked step successful here (after its own mark and the bar).
    virtual void MarkLinked() {}

private:
    void PlayTutorial();
    void StopTutorial();
    void OnDropLanded();
    void EndStep();
    bool IsRight() const { return _eye_ != Eye::Left; }
    std::string EyeAnimation() const;

    Monster _monster;
    Eye _eye_;
    bool _tapped = false;
    LoopingHand _hand;

protected:
    engine::Ref<engine::Button> _eyeDrops;
    engine::Ref<engine::RectTransform> _drop;
    engine::Ref<engine::RectTransform> _tutorialHand;
    // MrTomato only.
    engine::Ref<engine::CanvasGroup> _eye;
    engine::Ref<engine::Node> _targetTutorial;
};
