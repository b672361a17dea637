#pragma once
// Scrolling the lobby's list as a player does, for test drivers that play many runs in one session:
// the list keeps its scroll between runs, and the lobby's rectangle ad can cover the middle of the
// list, where the walkthrough player's own scroll starts its strokes. These strokes stay in the
// upper rows, above where that ad sits, and are held still before the release so they do not fling.
// `frame` runs one frame (and may check it); false from it stops the scrolling and is returned.

#include <functional>
#include <string>

namespace support {

bool LobbyStroke(float fromY, float toY, const std::function<bool()>& frame);
// Until the list is back at its start.
bool ScrollLobbyToTop(const std::function<bool()>& frame);
// Until the level's tile shows in the upper rows (nothing when the lobby or the tile is missing).
bool ScrollLobbyToShow(const std::string& level, const std::function<bool()>& frame);

}  // namespace support
