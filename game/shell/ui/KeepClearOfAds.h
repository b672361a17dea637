#pragma once
// KeepClearOfAds: keeps a panel or a row of buttons out from under the medium rectangle.
//
//   moveClear        (on by default) while the rectangle's box (AdsManager::MRECBox) overlaps
//                    the place the node is laid out at, the node stands just above the box
//                    (`margin` points to spare), at most up to the top of the screen; it is back
//                    at its place once the box has gone. What a tween or the screen's code sets
//                    is taken as the node's place, so shows and hides that move it still work.
//   holdCollapsible  (off by default) while the node shows (active, and its canvas groups'
//                    alpha above 0: screens hide through their group), the collapsible rectangle
//                    stays collapsed (MRECCollapManager::HoldWhile): the game is asking the
//                    player something and the box waits for the answer.
//
// The banner needs none of this: the canvases keep its strip free (AdsManager).

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class KeepClearOfAds : public engine::Component {
    ENGINE_COMPONENT(KeepClearOfAds, "KeepClearOfAds")
public:
    bool moveClear = true;
    bool holdCollapsible = false;
    float margin = 20;

    void Fields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // How far the node stands above its place now (0 when clear).
    float Lift() const { return _lift; }

    // The lift that puts `place` (a world rect) clear of `box`: 0 when they do not overlap, else
    // up to the box's top plus `margin`, no higher than the top of the screen allows.
    static float LiftFor(const engine::Rect& place, const engine::Rect& box, float margin);

private:
    float _lift = 0;
    engine::Vector2 _written{0, 0};  // the anchored position this component last set
    bool _hasWritten = false;
    bool _holding = false;
};
