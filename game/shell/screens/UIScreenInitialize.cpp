/*
 * Animates the loading bar and derives the percentage text from it. RunLoading starts one linear
 * tween that writes the bar's fill and, on each update, passes that fill through PercentText;
 * OnDestroy kills the tween through the bar, which was set as its target.
 */
#include "game/shell/screens/UIScreenInitialize.h"

#include <cfenv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(UIScreenInitialize)

std::string UIScreenInitialize::PercentText(float fillAmount) {
    // nearbyint rounds halves to even in the default rounding mode.
    long p = std::lrint(std::nearbyint(fillAmount * 100.0f));
    // p is already whole after nearbyint, so lrint only changes the type: a fill of 0.375 gives
    // 37.5, then 38.
    return "Loading " + std::to_string(p) + "%";
}

void UIScreenInitialize::RunLoading(float time) {
    engine::Image* bar = _loadingBar.Get();
    if (!bar) {
        engine::Log::Error("UIScreenInitialize: no loading bar");
        return;
    }
    bar->SetFillAmount(0);
    // The callbacks hold Refs, so they write nothing once the bar is destroyed.
    engine::Ref<engine::Image> barRef = _loadingBar;
    engine::Ref<engine::Text> text = _loadingPercentTMP;
    engine::Tween::To([barRef] { return barRef ? barRef->fillAmount() : 0.0f; },
                      [barRef](float v) {
                          if (barRef) barRef->SetFillAmount(v);
                      },
                      1.0f, time)
        .SetEase(engine::Ease::Linear)
        .SetTarget(bar)
        .OnUpdate([barRef, text] {
            if (barRef && text) text->SetText(PercentText(barRef->fillAmount()));
        });
}

void UIScreenInitialize::OnDestroy() {
    if (engine::Image* bar = _loadingBar.Get()) engine::Tween::Kill(bar);
}
