#include "game/shell/CurrencyType.h"
