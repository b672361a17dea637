#pragma once
// LoadingScreen: a second loading overlay with show, fill and hide operations; nothing in the game
// opens it. Its canvas is taken from its own object when it wakes and switched off when it starts.

#include "engine/base/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/singletons/MonoSingleton.h"

class LoadingScreen : public MonoSingleton<LoadingScreen> {
    ENGINE_COMPONENT(LoadingScreen, "LoadingScreen")
public:
    engine::Ref<engine::Image> _loadingFillImg;
    engine::Ref<engine::Canvas> _canvas;

    void Fields(engine::FieldVisitor& v) override { v.Field("_loadingFillImg", _loadingFillImg); }
    // Replaces the single-instance registration: registered when Instance() is first read.
    void Awake() override;
    void Start() override;

    void Show(float loadingTime);
    void PlayLoadingAnimation(float loadingTime);
    void Hide();
};
