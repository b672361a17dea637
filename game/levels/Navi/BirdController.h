#pragma once
// MorviTransform::Navi::LemonStep::BirdController: the bird crossing the screen with the lemon.
// Each crossing takes _flyTime seconds, to _tfRight first and then back and forth; a tap on the
// bird during a crossing drops the lemon (one tap per crossing), which falls straight down to
// _tfBottom's height over _dropTime, running the mouth test (_onCheckingCharMouth) on every update
// of the fall: true eats the lemon at once (stopped and hidden), else the fall ends as a miss. A
// crossing that ends while the lemon falls waits for the fall; then, unless the lemon was eaten
// (which stops the bird), the next crossing starts with the lemon hung on the bird again.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/levels/Navi/Bird.h"
#include "game/levels/Navi/Lemon.h"

namespace MorviTransform::Navi::LemonStep {

class BirdController : public engine::Component {
    ENGINE_COMPONENT(BirdController, "MorviTransform.Navi.LemonStep.BirdController")
public:
    std::function<void()> _onClickLemon;
    std::function<bool()> _onCheckingCharMouth;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void OnInit();
    void StartFlying();
    void StopFlying();

    engine::RectTransform* RectLemonDetect() const { return _lemon ? _lemon->RectLemonDetect() : nullptr; }
    Bird* GetBird() const { return _bird.Get(); }
    Lemon* GetLemon() const { return _lemon.Get(); }
    bool IsFlyingFromLeft() const { return _isFlyingFromLeft; }
    bool IsFlying() const { return static_cast<bool>(_onFlying); }

private:
    void Fly();
    void DoFlyBird(float x);
    engine::Task OnCrossingEnd();
    void SetLemonHolder();
    void ResetLemon();
    void OnDropLemon();
    void DropLemon();
    void StopLemonAction();
    void OnLemonChangeState(LemonState state);

    engine::Ref<engine::RectTransform> _tfLeft;
    engine::Ref<engine::RectTransform> _tfRight;
    engine::Ref<engine::RectTransform> _tfBottom;
    engine::Ref<Bird> _bird;
    engine::Ref<Lemon> _lemon;
    float _flyTime = 2;
    float _dropTime = 0.5f;
    bool _isFlyingFromLeft = false;
    std::function<void()> _onFlying;
};

}  // namespace MorviTransform::Navi::LemonStep
