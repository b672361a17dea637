#include "game/shell/ConfigCollectionSO.h"
