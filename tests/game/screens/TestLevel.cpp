/*
 * Registers the screen tests' level component with the engine.
 */
#include "tests/game/screens/ScreensEnv.h"

ENGINE_REGISTER_COMPONENT(screenstest::TestLevel)
