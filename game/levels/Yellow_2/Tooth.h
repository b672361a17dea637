#pragma once
// MorviTransform::Yellow_2::ChainSawStep::Tooth: one tooth the chainsaw cuts off. Its scratch card
// (_scratchTooth) covers the cut; while the tooth is enabled it hears the card's progress, and
// the first progress at or above _doneValue (0.95) ends it: it stops listening, hides the card's
// object, raises OnCompleteScratch once and clears it. The tooth is done by its own card alone,
// whatever the other teeth show. _goLineTutorial is the cut-line hint; DropTeeth lets the tooth
// fall to a world height in 0.2 s.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/scratch/ScratchCard.h"

namespace MorviTransform::Yellow_2::ChainSawStep {

class Tooth : public engine::Component {
    ENGINE_COMPONENT(Tooth, "MorviTransform.Yellow_2.ChainSawStep.Tooth")
public:
    static constexpr float kDropTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::RectTransform* RectDetect() const { return _rectDetect.Get(); }
    engine::ScratchManager* ScratchTooth() const { return _scratchTooth.Get(); }
    engine::Node* GoLineTutorial() const { return _goLineTutorial.Get(); }
    void DropTeeth(const engine::RectTransform* target);
    bool IsDone() const { return _isDone; }

    engine::Event<> OnCompleteScratch;

private:
    void OnProgress(float progress);
    void Listen();
    void StopListening();

    engine::Ref<engine::RectTransform> _rectDetect;
    engine::Ref<engine::ScratchManager> _scratchTooth;
    engine::Ref<engine::Node> _goLineTutorial;
    float _doneValue = 0.95f;

    engine::Ref<engine::ScratchProgress> _listened;
    engine::EventToken _progressToken = 0;
    bool _isDone = false;
};

}  // namespace MorviTransform::Yellow_2::ChainSawStep
