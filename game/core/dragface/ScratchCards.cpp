/*
 * Applies input, progress and visibility changes to scratch cards, singly or over a list. The list
 * forms go through the single-card forms or check for null themselves, so an empty slot is passed
 * over.
 */
#include "game/core/dragface/ScratchCards.h"

#include "engine/core/Node.h"

namespace MorviTransform {

void ScratchCards::SetInput(engine::ScratchManager* card, bool on) {
    if (!card) return;
    if (engine::ScratchSurface* surface = card->Card()) surface->SetInputEnabled(on);
}

void ScratchCards::SetInput(const List& list, bool on) {
    for (const auto& card : list) SetInput(card.Get(), on);
}

float ScratchCards::Progress(const engine::ScratchManager* card) {
    if (!card) return 0;
    // The card's progress component is preferred; the surface's own value is the fallback, and a
    // card with neither counts 0.
    if (const engine::ScratchProgress* p = card->Progress()) return p->Progress();
    if (const engine::ScratchSurface* s = card->Card()) return s->Progress();
    return 0;
}

float ScratchCards::Sum(const List& list) {
    float sum = 0;
    for (const auto& card : list) sum += Progress(card.Get());
    return sum;
}

float ScratchCards::Mean(const List& list) {
    // Empty slots still count in the divisor: cards at 1.0 and 0.5 plus a null slot give 1.5 / 3 =
    // 0.5.
    return list.empty() ? 0.0f : Sum(list) / static_cast<float>(list.size());
}

void ScratchCards::FillAndHide(engine::ScratchManager* card) {
    if (!card) return;
    if (engine::ScratchSurface* surface = card->Card()) surface->FillInstantly();
    card->GetNode().SetActive(false);
}

void ScratchCards::FillAndHide(const List& list) {
    for (const auto& card : list) FillAndHide(card.Get());
}

void ScratchCards::SetShown(const List& list, bool shown) {
    for (const auto& card : list)
        if (card) card->GetNode().SetActive(shown);
}

}  // namespace MorviTransform
