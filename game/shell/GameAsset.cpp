#include "game/shell/GameAsset.h"
