#include "game/shell/data/DataSaveUser.h"
