/*
 * Sets a rectangle's size from one side and a ratio, or moves one edge by rewriting one component
 * of an offset pair and keeping the other.
 */
#include "game/framework/scene/RectTransformExtension.h"

namespace Framework {

void RectTransformExtension::SetSizeByWidth(engine::RectTransform& rt, float width, float ratio) {
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, width * ratio);
}

void RectTransformExtension::SetSizeByHeight(engine::RectTransform& rt, float height, float ratio) {
    // The ratio is height / width and must not be zero: height 100 with ratio 0.5 gives width 200.
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, height / ratio);
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void RectTransformExtension::SetLeft(engine::RectTransform& rt, float value) {
    rt.SetOffsetMin({value, rt.offsetMin().y});
}
void RectTransformExtension::SetBottom(engine::RectTransform& rt, float value) {
    rt.SetOffsetMin({rt.offsetMin().x, value});
}
void RectTransformExtension::SetRight(engine::RectTransform& rt, float value) {
    // Negated so that a positive value moves the edge inward: 20 is stored as -20.
    rt.SetOffsetMax({-value, rt.offsetMax().y});
}
void RectTransformExtension::SetTop(engine::RectTransform& rt, float value) {
    rt.SetOffsetMax({rt.offsetMax().x, -value});
}

void RectTransformExtension::StretchFullParent(engine::RectTransform& rt) {
    rt.SetLocalPosition({0, 0, 0});
    rt.SetLocalScale({1, 1, 1});
    // The anchors go to the parent's corners; the zero offsets that follow then put the edges on
    // the parent's.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
}

}  // namespace Framework
