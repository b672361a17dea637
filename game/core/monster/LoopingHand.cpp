/*
 * Drives a tutorial hand with one endless move tween, and does nothing while no hand is set.
 */
#include "game/core/monster/LoopingHand.h"

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

void LoopingHand::Show(engine::Vector2 from, engine::Vector2 to, float passSeconds, engine::Ease ease,
                       engine::LoopType loop) {
    engine::RectTransform* hand = _hand.Get();
    if (!hand) return;
    // Ends the earlier endless move first; otherwise a repeated Show would leave two tweens
    // pulling the same hand.
    engine::Tween::Kill(hand);
    hand->GetNode().SetActive(true);
    hand->SetPosition(engine::Vector3(from.x, from.y, 0));
    engine::Tween::Move(hand, engine::Vector3(to.x, to.y, 0), passSeconds).SetEase(ease).SetLoops(-1, loop);
}

void LoopingHand::Hide() {
    engine::RectTransform* hand = _hand.Get();
    if (!hand) return;
    // Loops of -1 never complete, so the tween must be killed here.
    engine::Tween::Kill(hand);
    hand->GetNode().SetActive(false);
}

bool LoopingHand::IsShown() const {
    engine::RectTransform* hand = _hand.Get();
    return hand && hand->GetNode().ActiveSelf();
}
