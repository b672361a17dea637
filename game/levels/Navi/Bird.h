#pragma once
// MorviTransform::Navi::LemonStep::Bird: the bird that carries the lemon. _goLeft and _goRight
// are its pictures for the two directions (SetDirection), _tfLegLeft and _tfLegRight where the
// lemon hangs for each. A click on _btnDropLemon runs onClickBird when one is set
// (SetClickBirdEvent, RemoveClickEvent); the listener is added when the bird wakes and removed
// when it is destroyed.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"

namespace MorviTransform::Navi::LemonStep {

class Bird : public engine::Component {
    ENGINE_COMPONENT(Bird, "MorviTransform.Navi.LemonStep.Bird")
public:
    std::function<void()> onClickBird;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    engine::RectTransform* TfLegLeft() const { return _tfLegLeft.Get(); }
    engine::RectTransform* TfLegRight() const { return _tfLegRight.Get(); }
    void SetDirection(bool isFlyingFromLeft);
    void SetClickBirdEvent(std::function<void()> action) { onClickBird = std::move(action); }
    void RemoveClickEvent() { onClickBird = nullptr; }
    bool HasClickEvent() const { return static_cast<bool>(onClickBird); }

private:
    void OnClickBird();

    engine::Ref<engine::Node> _goLeft;
    engine::Ref<engine::Node> _goRight;
    engine::Ref<engine::RectTransform> _tfLegLeft;
    engine::Ref<engine::RectTransform> _tfLegRight;
    engine::Ref<engine::Button> _btnDropLemon;
    engine::EventToken _clickListener = 0;
};

}  // namespace MorviTransform::Navi::LemonStep
