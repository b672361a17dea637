#pragma once
// MorviTransform::StepOffer: the in-step ad offer of the drag-interface levels' last steps, held
// by the step as a member. Prepare takes the offer screen (UIScreenAdsTool) and sets the offered
// item's picture; Listen subscribes to the screen's class-wide accept and refuse events; Show
// opens the screen. The first answer leaves both events, hides the screen and runs the step's
// handler for that answer, once: a second answer, a stray event after the level moved on, or an
// answer to another level's offer reaches nothing. Leave (also run when the holder is destroyed,
// through the events' owner binding and the destructor) takes both subscriptions away, so a level
// left while its offer shows answers no later offer.

#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"

class UIScreenAdsTool;

namespace MorviTransform {

class StepOffer {
public:
    using Action = std::function<void()>;

    StepOffer() = default;
    StepOffer(const StepOffer&) = delete;
    StepOffer& operator=(const StepOffer&) = delete;
    ~StepOffer();

    // Takes the offer screen from the screen registry and loads the item's picture (not shown).
    // Returns the screen (null: not registered, logged).
    UIScreenAdsTool* Prepare(const engine::SpriteName& item);
    // Subscribes the two answers; the owner's destruction drops them as well.
    void Listen(const engine::Object* owner, Action onAccept, Action onRefuse);
    void Show();
    void Hide();
    void Leave();

    bool IsListening() const { return _accept != 0 || _refuse != 0; }
    bool IsAnswered() const { return _answered; }

private:
    void Answer(bool accepted);

    engine::EventToken _accept = 0;
    engine::EventToken _refuse = 0;
    Action _onAccept;
    Action _onRefuse;
    bool _answered = false;
};

}  // namespace MorviTransform
