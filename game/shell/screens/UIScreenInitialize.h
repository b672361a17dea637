#pragma once
// UIScreenInitialize: the start screen with its loading bar and percentage text, shown by the game
// flow while the scene "Game" loads behind it.

#include "engine/base/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ScreenBase.h"

class UIScreenInitialize : public ScreenBase {
    ENGINE_COMPONENT(UIScreenInitialize, "UIScreenInitialize")
public:
    engine::Ref<engine::Image> _loadingBar;        // fill amount runs 0..1
    engine::Ref<engine::Text> _loadingPercentTMP;  // "Loading N%"

    void Fields(engine::FieldVisitor& v) override {
        ScreenBase::Fields(v);
        v.Field("_loadingBar", _loadingBar);
        v.Field("_loadingPercentTMP", _loadingPercentTMP);
    }

    // Fills the bar from 0 to 1 over `time` seconds of game time (linear) and writes
    // "Loading " + p + "%" at every update, p being the fill times 100 rounded to the nearest
    // integer, halves to even (12.5 gives 12, 13.5 gives 14).
    void RunLoading(float time);
    void OnDestroy() override;

    static std::string PercentText(float fillAmount);
};
