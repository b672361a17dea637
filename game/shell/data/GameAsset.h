#pragma once
// Base of game data assets held by DataManager's asset list. No asset type derives from it.

class GameAsset {
public:
    virtual ~GameAsset() = default;
};
