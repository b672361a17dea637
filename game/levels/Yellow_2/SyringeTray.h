#pragma once
// MorviTransform::Yellow_2::SyringeStep::SyringeTray: the tray of syringes (_syringeList) and its
// rectangle; AddActionToSyringe applies an operation to every syringe in list order.

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "game/levels/Yellow_2/Syringe.h"

namespace MorviTransform::Yellow_2::SyringeStep {

class SyringeTray : public engine::Component {
    ENGINE_COMPONENT(SyringeTray, "MorviTransform.Yellow_2.SyringeStep.SyringeTray")
public:
    void Fields(engine::FieldVisitor& v) override;
    const std::vector<engine::Ref<Syringe>>& SyringeList() const { return _syringeList; }
    engine::RectTransform* RectTray() const { return _rectTray.Get(); }
    void AddActionToSyringe(const std::function<void(Syringe&)>& action) const;

private:
    std::vector<engine::Ref<Syringe>> _syringeList;
    engine::Ref<engine::RectTransform> _rectTray;
};

}  // namespace MorviTransform::Yellow_2::SyringeStep
