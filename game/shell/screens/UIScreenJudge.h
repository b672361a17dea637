#pragma once
// UIScreenJudge: rates a monster run. The finished character's picture fills from the bottom while
// a percentage counts up, then a badge shows with its sound, and after a pause the caller's
// continuation runs.
//
// ShowJudge(type, onShowJudgeDone, owner) starts the routine on the screen and returns at once:
//
//   type     score                  badge          word        extra
//   Perfect  100                    _perfectSprite "Perfect!"  glow on, fxPerfect plays, sound Perfect
//   Nice     random 90..99          _niceSprite    "Nice!"     sound Nice
//   Bad      random 80..89          _niceSprite    "Nice!"     sound Nice
//   None     100                    no picture     none        sound Nice
//
// The word is the badge's own: a Text over the badge picture (_judgeTypeText, optional), set with
// the picture, so the word always matches what the badge shows (Bad shares the Nice badge).
//
//   0 s  show; counter 0 -> score over 1 s ("NN%", tagged "GAMEPLAY": leaving the level kills
//        it); sound FillCharacterImage; fill 0 -> score / 100 over 1 s
//   2 s  badge: scale to 1 over 0.5 s, fade in over 0.3 s; particles; badge sound
//   5 s  background off; onShowJudgeDone(); hide
//
// The routine belongs to the screen (which outlives levels), so the screen always finishes and
// hides. The continuation belongs to the caller: it runs only while `owner` (normally the monster
// level controller) is alive, so a judge whose level was left never opens the finish screen over
// the lobby. The background is switched on at every show, so every judge of a run has one.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Fields.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Task.h"
#include "game/shell/flow/JudgeType.h"
#include "game/shell/ui/ScreenBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

class UIScreenJudge : public ScreenBase {
    ENGINE_COMPONENT(UIScreenJudge, "UIScreenJudge")
public:
    void Fields(engine::FieldVisitor& v) override;

    // The character image and its shadow both take the level's final picture at native size (an
    // empty name is logged and changes nothing).
    void LoadConfigs(const engine::SpriteName& finalForm);
    void OnShow() override;
    // Started on the screen, not awaited. owner null: the continuation always runs.
    engine::TaskHandle ShowJudge(GrellTransform::JudgeType judgeType, std::function<void()> onShowJudgeDone,
                                 const engine::Object* owner = nullptr);

    // The score the latest ShowJudge drew.
    int LastScore() const { return _lastScore; }

private:
    engine::Task ShowJudgeRoutine(GrellTransform::JudgeType judgeType, std::function<void()> onShowJudgeDone,
                                  engine::ObjectId owner, bool hasOwner);

    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _characterPanel;  // not used by code
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<engine::Image> _characterShadow;
    engine::Ref<engine::Text> _progressJudgeText;
    engine::Ref<engine::CanvasGroup> _judgePanelCanvasGroup;
    engine::Ref<engine::RectTransform> _judgePanel;
    engine::Ref<engine::Image> _judgeTypeImage;
    engine::Ref<engine::Text> _judgeTypeText;
    engine::SpriteName _perfectSprite;
    engine::SpriteName _niceSprite;
    engine::Ref<engine::RectTransform> _tfImgGlow;
    engine::Ref<engine::UIParticleSystem> fxPerfect;

    int _lastScore = 0;
};
