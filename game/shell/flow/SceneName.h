#pragma once
// Scene names. The scene "Loading" has no constant; the three names are used as literals where
// they are loaded.

class SceneName {
public:
    static constexpr const char* INIT = "Init";
    static constexpr const char* GAME = "Game";
};
