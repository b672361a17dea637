/*
 * Plays pointer strokes into the input queue, handing control to the caller's `frame` after each
 * step so the running app can respond. Both scroll functions repeat LobbyStroke at most 20 times,
 * reading the current position before each stroke. Their true means that no frame failed, not that
 * the target was reached.
 */
#include "tests/support/LobbyScroll.h"

#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/config/LevelKey.h"
#include "game/shell/screens/lobby/UIScreenLevelSelection.h"
#include "game/shell/ui/UIManager.h"
#include "tests/support/GameHarness.h"

namespace support {

namespace {
UIScreenLevelSelection* Lobby() {
    return UIManager::HasInstance() ? UIManager::Instance()->GetScreen<UIScreenLevelSelection>() : nullptr;
}
}  // namespace

bool LobbyStroke(float fromY, float toY, const std::function<bool()>& frame) {
    const engine::Vector2 from{540, fromY}, to{540, toY};
    engine::InputQueue::PointerDown(0, from);
    if (!frame()) return false;
    // The twelfth step has f / 12 equal to 1, so the drag ends exactly on `to`; from 1600 to 1150
    // it moves 37.5 a frame.
    for (int f = 1; f <= 12; ++f) {
        engine::InputQueue::PointerMove(0, engine::Vector2::Lerp(from, to, f / 12.0f));
        if (!frame()) return false;
    }
    for (int f = 0; f < 6; ++f)
        if (!frame()) return false;
    engine::InputQueue::PointerUp(0, to);
    for (int f = 0; f < 10; ++f)
        if (!frame()) return false;
    return true;
}

bool ScrollLobbyToTop(const std::function<bool()>& frame) {
    auto atTop = [] {
        UIScreenLevelSelection* lobby = Lobby();
        auto* scroll = lobby ? lobby->GetNode().GetComponentInChildren<engine::ScrollRect>() : nullptr;
        // A missing lobby or list counts as being at the top, which ends the loop without a
        // stroke.
        return !scroll || scroll->verticalNormalizedPosition() >= 0.99f;
    };
    for (int stroke = 0; stroke < 20 && !atTop(); ++stroke)
        if (!LobbyStroke(1600, 1150, frame)) return false;
    return true;
}

bool ScrollLobbyToShow(const std::string& level, const std::function<bool()>& frame) {
    UIScreenLevelSelection* lobby = Lobby();
    if (!lobby) return true;
    engine::Ref<engine::Node> tile;
    for (const auto& ref : lobby->ListItemLevels())
        if (ref && ToString(ref->LevelKey()) == level && ref->_button) tile = &ref->_button->GetNode();
    for (int stroke = 0; stroke < 20 && tile; ++stroke) {
        // The accepted band, 1150 to 1450, is 300 high and a stroke covers 250, so a tile that
        // follows the pointer cannot jump over it: 1500 becomes 1250.
        const float y = GameHarness::CentreOf(tile.Get()).y;
        if (y > 1450) {
            if (!LobbyStroke(1450, 1200, frame)) return false;
        } else if (y < 1150) {
            if (!LobbyStroke(1200, 1450, frame)) return false;
        } else {
            break;
        }
    }
    return true;
}

}  // namespace support
