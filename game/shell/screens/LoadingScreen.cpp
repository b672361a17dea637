/*
 * Fills a bar from empty to full over a given time and shows it by switching the canvas, not the
 * object. Awake must have found the canvas first, and Show has to come after Start, which switches
 * the canvas off.
 */
#include "game/shell/screens/LoadingScreen.h"

#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(LoadingScreen)

void LoadingScreen::Awake() {
    _canvas = GetComponent<engine::Canvas>();
}

void LoadingScreen::Start() {
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(false);
}

void LoadingScreen::Show(float loadingTime) {
    // Emptied before the canvas goes on, so an old full bar does not flash up. The tween also
    // starts from this value.
    if (engine::Image* img = _loadingFillImg.Get()) img->SetFillAmount(0);
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(true);
    PlayLoadingAnimation(loadingTime);
}

void LoadingScreen::PlayLoadingAnimation(float loadingTime) {
    engine::Image* img = _loadingFillImg.Get();
    if (!img) return;
    engine::Ref<engine::Image> ref(img);
    engine::Tween::To([ref] { return ref ? ref->fillAmount() : 0.0f; },
                      [ref](float v) {
                          if (ref) ref->SetFillAmount(v);
                      },
                      1.0f, loadingTime)
        .SetTarget(img);
}

void LoadingScreen::Hide() {
    if (engine::Canvas* c = _canvas.Get()) c->SetEnabled(false);
}
