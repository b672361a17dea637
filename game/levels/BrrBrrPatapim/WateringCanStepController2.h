#pragma once
// MorviTransform::BrrBrrPatapim::WateringCanStep::WateringCanStepController2: the last
// BrrBrrPatapim step. It is the Green watering-can step (can onto the head, the watering held on
// to its end, the maze, the offer, "smile_ad" on acceptance, the final) with the crane replaced by
// leaves: 0.5 s after the maze is solved the tray (_rectTray) is shown and slides in from 500 to
// the right; on its arrival every leaf of _leafList is made draggable (no hand for the leaves). A
// leaf whose _rectDetect touches the holder's drop area goes to the holder's first free place
// (whichever leaf it is; places fill in list order), not where it was dropped: it becomes a child
// of the place and glides onto it in 0.2 s. A leaf let go anywhere else glides back to the tray.
// When every leaf is placed the tray leaves (500 to the left, hidden once gone) and the offer shows.
//
// The holder needs a free place for every leaf: a template with fewer places than leaves is
// refused by the checking loader, and a leaf that still finds no free place stays on the tray
// with an error logged instead of reaching past the end of the list.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/task/Task.h"
#include "game/levels/BrrBrrPatapim/Leaf.h"
#include "game/levels/BrrBrrPatapim/LeafHolder.h"
#include "game/levels/Green/WateringCanStepController.h"

namespace MorviTransform::BrrBrrPatapim::WateringCanStep {

class WateringCanStepController2 : public Green::WateringCanStep::WateringCanStepController {
    ENGINE_COMPONENT(WateringCanStepController2,
                     "MorviTransform.BrrBrrPatapim.WateringCanStep.WateringCanStepController2")
public:
    static constexpr float kTrayDelay = 0.5f;
    static constexpr float kTrayOffset = 500;
    static constexpr float kLeafTime = 0.2f;

    void Fields(engine::FieldVisitor& v) override;
    void CheckWiring(const engine::Node& root,
                     std::vector<std::pair<std::string, std::string>>& problems) const override;
    void OnDestroy() override;

    float LeavesDone() const { return _currentLeafDone; }

protected:
    void PerformAfterMaze() override;
    void DeclareAfterMazePlays(SkeletonPlays&) const override {}

private:
    engine::Task TrayRoutine();
    void OnTrayArrived();
    void OnLeafDrag(Leaf* leaf);
    void ReleaseLeaves();

    std::vector<engine::Ref<Leaf>> _leafList;
    engine::Ref<engine::RectTransform> _rectTray;
    engine::Ref<LeafHolder> _leafHolder;
    float _currentLeafDone = 0;
};

}  // namespace MorviTransform::BrrBrrPatapim::WateringCanStep
