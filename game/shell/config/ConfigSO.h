#pragma once
// Base of single configuration assets. Configuration assets are plain objects loaded from
// assets/config/ (not components); they are shared and live for the whole run.

#include <string>

class ConfigSO {
public:
    virtual ~ConfigSO() = default;
    // The asset's full type name; nothing in the game reads it.
    virtual std::string Key() const = 0;
};
