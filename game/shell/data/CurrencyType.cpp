#include "game/shell/data/CurrencyType.h"
