#pragma once
// Framework::RectTransformExtension: sizing and edge offsets of a rectangle transform.
//   SetSizeByWidth(w, ratio) size (w, w x ratio); SetSizeByHeight(h, ratio) size (h / ratio, h);
//   SetLeft / SetBottom set the lower-left offset's x / y; SetRight / SetTop set the upper-right
//   offset's x / y to minus the value; StretchFullParent fills the parent exactly.

#include "engine/core/RectTransform.h"

namespace Framework {

struct RectTransformExtension {
    static void SetSizeByWidth(engine::RectTransform& rt, float width, float ratio);
    static void SetSizeByHeight(engine::RectTransform& rt, float height, float ratio);
    static void SetLeft(engine::RectTransform& rt, float value);
    static void SetBottom(engine::RectTransform& rt, float value);
    static void SetRight(engine::RectTransform& rt, float value);
    static void SetTop(engine::RectTransform& rt, float value);
    static void StretchFullParent(engine::RectTransform& rt);
};

}  // namespace Framework
