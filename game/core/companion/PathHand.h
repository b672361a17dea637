#pragma once
// Companion::RunPathHand: the looping tutorial hand of the steps that carry their own path fields
// (_tfPathList, _tfHand, _moveTime). The hand is put on the first point and runs through the
// world positions of all points in `seconds` (linear path, full 3D, resolution 10), restarting
// from the first point forever; it is shown again when the tween starts. Missing points are
// skipped; with no hand or no point nothing runs and the handle is empty.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

namespace Companion {

static constexpr int kPathHandResolution = 10;

engine::TweenHandle RunPathHand(engine::RectTransform* hand,
                                const std::vector<engine::Ref<engine::RectTransform>>& points, float seconds);

}  // namespace Companion
