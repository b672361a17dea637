#pragma once
// Small utilities every screen and popup uses.

#include <exception>

namespace engine {
class CanvasGroup;
}

class FrameWorkUtility {
public:
    // Shows or hides a canvas group: kills every tween on it, fades its alpha to 1 (active) or 0
    // over `duration` seconds, and sets its raycast blocking to `active` at once. With 0 the alpha
    // takes its value at the tween system's next update. A null group is logged and skipped.
    static void SetActive(engine::CanvasGroup* canvasGroup, bool active, float duration);
    // Logs "[Exception]{0}" with the exception's message at error level.
    static void Log(const std::exception& e);
};
