#pragma once
// MorviStepAds: the in-level ad offer of the companion-controller levels. Placed in a level
// template with the bonus picture, ShowItem() puts the picture into the ad-offer screen
// (UIScreenAdsTool) and shows it; the screen's class-wide accept / refuse events become this
// component's editor-wired lists OnAdsClick / OnCloseClick. Exactly one of the two lists runs per
// ShowItem once the player answers, while the screen is still shown; the screen is hidden right
// after. OnAdsClick only follows a granted reward.
//
// IsUsed (class-wide) remembers that an offer of the current level was accepted: it is cleared
// whenever a MorviStepAds wakes (so when a level template holding one is created) and set after an
// accepted offer; while it is set ShowItem answers OnCloseClick at once and shows nothing.

#include "engine/anim/SkeletonView.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Fields.h"
#include "game/shell/screens/UIScreenAdsTool.h"

class MorviStepAds : public engine::Component {
    ENGINE_COMPONENT(MorviStepAds, "MorviStepAds")
public:
    static bool IsUsed;

    engine::Ref<engine::SkeletonView> Character;  // the level's character; not read here
    engine::EventList<> OnAdsClick;
    engine::EventList<> OnCloseClick;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowItem();
    void OnAcceptWatchAds();
    void OnRefuseWatchAds();

    bool IsOffering() const { return _offering; }

private:
    void Unsubscribe();
    void HideScreen();

    engine::SpriteName _adsIconSprite;
    engine::Ref<UIScreenAdsTool> _screenAdsTool;
    bool _offering = false;
};
