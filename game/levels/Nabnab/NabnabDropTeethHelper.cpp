/*
 * Drops tooth chips at intervals by reusing a fixed set of nodes. Two delayed calls, one for the
 * first drop and one that loops, both run DropPart, which picks a hidden chip and tweens it down.
 * A chip's active state doubles as its "falling" mark, so Start has to hide them all before any
 * can be picked.
 */
#include "game/levels/Nabnab/NabnabDropTeethHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Random.h"

ENGINE_REGISTER_COMPONENT(NabnabDropTeethHelper)

void NabnabDropTeethHelper::CheckFields(std::vector<std::pair<std::string, std::string>>& problems) const {
    if (!HasParts()) problems.emplace_back("_parts", "the teeth need at least one chip to drop");
}

void NabnabDropTeethHelper::Fields(engine::FieldVisitor& v) {
    v.Field("_parts", _parts);
}

void NabnabDropTeethHelper::Start() {
    for (const auto& part : _parts)
        if (engine::RectTransform* p = part.Get()) p->GetNode().SetActive(false);
}

void NabnabDropTeethHelper::StartDropRandom() {
    // NabnabStepFileTeeth calls this on every drag event over the teeth, so repeated calls must
    // not stack more timers.
    if (_isStarted) return;
    _isStarted = true;
    engine::Ref<NabnabDropTeethHelper> self(this);
    auto drop = [self] {
        if (NabnabDropTeethHelper* h = self.Get()) h->DropPart();
    };
    _first = engine::Tween::DelayedCall(kFirstDrop, drop, false).SetTarget(this);
    // The delay shifts the loop behind the first drop: chips come at 0.2 s, then 0.2 + 0.5 = 0.7
    // s, 1.2 s and so on.
    _repeat = engine::Tween::DelayedCall(kDropInterval, drop, false)
                  .SetLoops(-1)
                  .SetDelay(kFirstDrop)
                  .SetTarget(this);
}

// Only future drops are cancelled; chips already in the air finish their fall and hide themselves.
void NabnabDropTeethHelper::StopDrop() {
    _isStarted = false;
    engine::Tween::Kill(_first);
    engine::Tween::Kill(_repeat);
}

void NabnabDropTeethHelper::DropPart() {
    if (_parts.empty()) {
        if (!_reportedEmpty) engine::Log::Error("NabnabDropTeethHelper: no chips in _parts on " + Path());
        _reportedEmpty = true;
        return;
    }
    // The tries are bounded, so when all the chips are falling the drop is skipped instead of
    // looping on.
    for (int i = 0; i < kTriesPerDrop; ++i) {
        int index = engine::Random::Range(0, static_cast<int>(_parts.size()));
        engine::RectTransform* part = _parts[static_cast<std::size_t>(index)].Get();
        if (!part || part->GetNode().ActiveSelf()) continue;
        part->GetNode().SetActive(true);
        part->SetAnchoredPosition({part->anchoredPosition().x, 0});
        float to = static_cast<float>(engine::Random::Range(-799, -499));
        engine::Ref<engine::RectTransform> chip(part);
        engine::Tween::AnchorPosY(part, to, 0.4f).OnComplete([chip] {
            if (engine::RectTransform* c = chip.Get()) c->GetNode().SetActive(false);
        });
    }
}
