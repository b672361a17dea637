#pragma once
// LoopingHand: the tutorial hand of an interactive monster step. Show puts the hand at its start
// point and moves it to its end point over the pass time, over and over, while the player is
// idle; Hide hides it and kills its tweens. Steps show it in Begin and again when the tool is
// released, and hide it when the tool is picked up or held and when the step ends.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Ease.h"

class LoopingHand {
public:
    void SetHand(engine::RectTransform* hand) { _hand = hand; }
    // From and to are world positions; passSeconds is one pass (0.8 to 2 s in the levels).
    // Restart loops jump back to the start after each pass; Yoyo loops go back and forth.
    void Show(engine::Vector2 from, engine::Vector2 to, float passSeconds,
              engine::Ease ease = engine::Ease::InOutSine, engine::LoopType loop = engine::LoopType::Restart);
    void Hide();
    bool IsShown() const;

private:
    engine::Ref<engine::RectTransform> _hand;
};
