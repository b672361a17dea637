#pragma once
// PopupInternetConnection: the connectivity cover. The game has one no-internet cover, the
// shell's PopupNointernet (down while the network is reachable over carrier data or a local
// network, up on the first frame it is not, OK opens the Wi-Fi settings); this name is the same
// class, and templates may name the component by either type name.

#include "game/shell/popups/PopupNointernet.h"

using PopupInternetConnection = PopupNointernet;
