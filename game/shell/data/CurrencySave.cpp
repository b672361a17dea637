#include "game/shell/data/CurrencySave.h"
