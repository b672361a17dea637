#pragma once
// Base of configuration collections. ConfigManager hands collections out by their exact run-time
// type, so the class must stay polymorphic.

class ConfigCollectionSO {
public:
    virtual ~ConfigCollectionSO() = default;
};
