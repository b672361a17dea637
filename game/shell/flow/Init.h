#pragma once
// Init: the first scene's loader. When it starts it loads the scene "Loading" in place of the
// current one with its activation held, waits 0.8 s of game time and then lets it activate.

#include "engine/core/Component.h"
#include "engine/task/Task.h"

class Init : public engine::Component {
    ENGINE_COMPONENT(Init, "Init")
public:
    void Start() override;

private:
    engine::Task LoadLoadingScene();
};
