#include "game/shell/config/ConfigCollectionSO.h"
