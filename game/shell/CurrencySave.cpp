#include "game/shell/CurrencySave.h"
