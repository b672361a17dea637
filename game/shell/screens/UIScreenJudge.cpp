/*
 * Plays the judge sequence as a coroutine with two waits. ShowJudge starts ShowJudgeRoutine, which
 * resets the screen through OnShow, picks score, badge and word from the judge type, runs the
 * count-up and the fill, reveals the badge after the first wait and finishes after the second. The
 * tweens run alongside and are not awaited, so each wait has to be longer than the tweens started
 * before it.
 */
#include "game/shell/screens/UIScreenJudge.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/time/FrameWaitHelpers.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flow/GameManager.h"

ENGINE_REGISTER_COMPONENT(UIScreenJudge)

using GrellTransform::JudgeType;

void UIScreenJudge::Fields(engine::FieldVisitor& v) {
    ScreenBase::Fields(v);
    v.Field("_backgroundImage", _backgroundImage);
    v.Field("_characterPanel", _characterPanel);
    v.Field("_characterImage", _characterImage);
    v.Field("_characterShadow", _characterShadow);
    v.Field("_progressJudgeText", _progressJudgeText);
    v.Field("_judgePanelCanvasGroup", _judgePanelCanvasGroup);
    v.Field("_judgePanel", _judgePanel);
    v.Field("_judgeTypeImage", _judgeTypeImage);
    v.Field("_judgeTypeText", _judgeTypeText);
    v.Field("_perfectSprite", _perfectSprite);
    v.Field("_niceSprite", _niceSprite);
    v.Field("_tfImgGlow", _tfImgGlow);
    v.Field("fxPerfect", fxPerfect);
}

void UIScreenJudge::LoadConfigs(const engine::SpriteName& finalForm) {
    // A level without a final picture is a data fault: logged, and the judge keeps the picture it
    // had rather than draw an empty box.
    if (finalForm.empty()) {
        engine::Log::Error("UIScreenJudge.LoadConfigs: the level has no final picture");
        return;
    }
    for (engine::Image* img : {_characterImage.Get(), _characterShadow.Get()}) {
        if (!img) continue;
        img->SetSprite(finalForm);
        img->SetNativeSize();
    }
}

// Undoes what an earlier judge leaves behind: a visible badge panel at full scale, a filled
// picture and perhaps a lit glow. Alpha 0 and scale 0 are also the start values of the later fade
// and scale tweens.
void UIScreenJudge::OnShow() {
    ScreenBase::OnShow();
    if (engine::Image* bg = _backgroundImage.Get()) bg->SetEnabled(true);
    if (engine::CanvasGroup* g = _judgePanelCanvasGroup.Get()) g->SetAlpha(0);
    if (engine::Image* img = _characterImage.Get()) img->SetFillAmount(0);
    if (engine::RectTransform* panel = _judgePanel.Get()) panel->SetLocalScale({0, 0, 0});
    if (engine::RectTransform* glow = _tfImgGlow.Get()) glow->GetNode().SetActive(false);
}

engine::TaskHandle UIScreenJudge::ShowJudge(JudgeType judgeType, std::function<void()> onShowJudgeDone,
                                            const engine::Object* owner) {
    // The owner travels as an id because it may be destroyed during the 5 s of waits, which would
    // leave a raw pointer dangling. The separate flag keeps "no owner given" apart from "owner
    // gone", since in both cases the id may fail to resolve.
    return engine::StartTask(this, ShowJudgeRoutine(judgeType, std::move(onShowJudgeDone),
                                                    owner ? owner->Id() : 0, owner != nullptr));
}

engine::Task UIScreenJudge::ShowJudgeRoutine(JudgeType judgeType, std::function<void()> onShowJudgeDone,
                                             engine::ObjectId owner, bool hasOwner) {
    // Has to come before the switch: OnShow turns the glow off and the Perfect case turns it on.
    OnShow();

    int score = 100;
    engine::SpriteName badge;
    const char* word = "";
    switch (judgeType) {
        case JudgeType::Perfect:
            badge = _perfectSprite;
            word = "Perfect!";
            if (engine::RectTransform* glow = _tfImgGlow.Get()) glow->GetNode().SetActive(true);
            break;
        case JudgeType::Nice:
            // The upper bound is exclusive, so a Nice run never draws the 100 of a Perfect one.
            score = engine::Random::Range(90, 100);
            badge = _niceSprite;
            word = "Nice!";
            break;
        case JudgeType::Bad:
            score = engine::Random::Range(80, 90);
            badge = _niceSprite;
            word = "Nice!";
            break;
        default:
            break;
    }
    _lastScore = score;

    engine::Ref<engine::Text> text = _progressJudgeText;
    engine::Tween::Int(0, score, 1.0f, [text](int value) {
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(value) + "%");
    }).SetId(GameManager::GAMEPLAY);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioType::FillCharacterImage);
    // The float divisor matters: 95 / 100.0f fills to 0.95, while integer division would give 0.
    if (engine::Image* img = _characterImage.Get()) engine::Tween::FillAmount(img, score / 100.0f, 1.0f);

    co_await FrameWaitHelpers::Wait(this, 2.0f);

    if (engine::Image* badgeImage = _judgeTypeImage.Get()) {
        badgeImage->SetSprite(badge);
        // JudgeType::None leaves the badge empty, so there is no picture to take a native size
        // from.
        if (!badge.empty()) badgeImage->SetNativeSize();
    }
    if (engine::Text* t = _judgeTypeText.Get()) t->SetText(word);
    if (engine::RectTransform* panel = _judgePanel.Get()) engine::Tween::Scale(panel, 1.0f, 0.5f);
    if (engine::CanvasGroup* g = _judgePanelCanvasGroup.Get()) engine::Tween::Fade(g, 1.0f, 0.3f);
    if (judgeType == JudgeType::Perfect)
        if (engine::UIParticleSystem* fx = fxPerfect.Get()) fx->Play();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(judgeType == JudgeType::Perfect ? AudioType::Perfect : AudioType::Nice);

    co_await FrameWaitHelpers::Wait(this, 3.0f);

    if (engine::Image* bg = _backgroundImage.Get()) bg->SetEnabled(false);
    // The owner is resolved here, after both waits, because it may have gone during either of
    // them.
    if (onShowJudgeDone && (!hasOwner || engine::ResolveObject(owner))) {
        // An exception derived from std::exception is logged here, so the hide below still runs.
        try {
            onShowJudgeDone();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UIScreenJudge: judge continuation failed: ") + e.what());
        }
    }
    ScreenBase::OnHide();
}
