#pragma once
// NabnabDropTeethHelper: tooth chips that fall while Nabnab's teeth are filed. StartDropRandom
// drops chips 0.2 s from now and then every 0.5 s of game time until StopDrop: each drop makes
// three tries at a random chip (the engine's seeded random); a chip already falling is skipped,
// another is shown at anchored y 0 and falls to a random y from -799 to -500 in 0.4 s, then hides.
// All chips are hidden when the helper starts.
//
// A helper without chips is a template fault (the validator reports it); at run time it logs the
// fault once and drops nothing.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

class NabnabDropTeethHelper : public engine::Component {
    ENGINE_COMPONENT(NabnabDropTeethHelper, "NabnabDropTeethHelper")
public:
    static constexpr float kFirstDrop = 0.2f;
    static constexpr float kDropInterval = 0.5f;
    static constexpr int kTriesPerDrop = 3;

    void Fields(engine::FieldVisitor& v) override;

    void CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const override;
    void Start() override;

    void StartDropRandom();
    void StopDrop();
    bool IsStarted() const { return _isStarted; }
    bool HasParts() const { return !_parts.empty(); }

private:
    void DropPart();

    std::vector<engine::Ref<engine::RectTransform>> _parts;
    bool _isStarted = false;
    bool _reportedEmpty = false;
    engine::TweenHandle _first;
    engine::TweenHandle _repeat;
};
