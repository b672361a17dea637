#pragma once
// Framework::SceneUtils: scene loading as routines on the frame loop (run them with StartTask or
// await them). The engine loads one scene at a time by name and the scene it swaps in is the
// active one, so a load always replaces the open scenes: isAdditive is not available (a warning
// says so and the scene loads alone) and setActive is met by every load. The routine waits under
// its owner: give it one kept across scene loads, or it ends with the scene it replaces.

#include <functional>
#include <string>

#include "engine/task/Task.h"

namespace Framework {

struct SceneUtils {
    // Loads the named scene; when it is in, calls onLoadSceneCompleted. An empty or unknown name
    // logs "Invalid sceneName: <name>" and ends without calling back.
    static engine::Task CRLoadSceneAsync(const engine::Object* owner, std::string sceneName, bool isAdditive,
                                         bool setActive, std::function<void()> onLoadSceneCompleted);
};

}  // namespace Framework
