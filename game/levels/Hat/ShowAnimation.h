#pragma once
// ShowAnimation: a prop that pops in. When it wakes its rectangle's scale becomes 0; each time it
// is shown, one frame later it scales to 1 over 0.5 s, and then, when _isPlayTutorial is set, the
// drag hint _tutorial shows.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/core/hands/DragTutorialHand.h"

class ShowAnimation : public engine::Component {
    ENGINE_COMPONENT(ShowAnimation, "ShowAnimation")
public:
    static constexpr float kPopDuration = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task PopIn();

    engine::Ref<engine::RectTransform> _rectTransform;
    bool _isPlayTutorial = false;
    engine::Ref<DragTutorialHand> _tutorial;
};
