#pragma once
// UIHelper: the picture-fitting rule of the tool-bar and ad-offer icons.

namespace engine {
class RectTransform;
}

class UIHelper {
public:
    // Fits a picture inside its parent, keeping its aspect ratio, with a margin: the available
    // size is the parent's width and height minus `offset`; the size delta becomes the largest
    // size of the picture's aspect ratio that fits (the transform's anchors are expected to meet
    // at one point, so the size delta is its size). Nothing when the transform or its parent is
    // missing. A picture or an available area with no extent is left as it is.
    static void FitToParentWithOffset(engine::RectTransform* rectTransform, float offset);
};
