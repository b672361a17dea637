#include "game/shell/DataSaveUser.h"
