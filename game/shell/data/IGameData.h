#pragma once
// The interface of a saved record (operations in the game's order).

#include <string>

#include "engine/task/Task.h"

class IGameData {
public:
    virtual ~IGameData() = default;
    virtual void Initiate() = 0;
    virtual void NewData() = 0;
    virtual void UpdateData() = 0;
    virtual void Delete() = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    virtual bool HasData() = 0;
    virtual bool HasUpdateData() = 0;
    virtual engine::Task ProcessData() = 0;
    virtual std::string GetName() = 0;
};
