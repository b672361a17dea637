#pragma once
// Where the app hands over to the game: what runs once before the first frame (opening saved
// data, loading the first scene) and the walkthrough autoplay.

#include "app/AppOptions.h"

namespace app {

// Prepares the game for the first frame.
void BootGame(const AppOptions& options);
// Plays every level through its walkthrough; -1 when the game has no autoplay (yet).
int RunAutoplay(const AppOptions& options);

}  // namespace app
