#include "game/shell/data/GameAsset.h"
