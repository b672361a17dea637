#pragma once
// DataCurrency: a saved record of currency balances. No game code uses it; a scene that registers
// it with DataManager gets it stored under "DataCurrency" by the same rules as the user record.
// Negative amounts are rejected by Credit and Debit (an error is logged). An amount of 0 changes
// nothing: Credit ignores it, Debit succeeds without raising OnValueChange. A credit that would
// go past the largest int saturates there (warning log): a balance never wraps negative.

#include <cstdint>

#include "engine/core/Event.h"
#include "game/shell/data/CurrencySave.h"
#include "game/shell/data/CurrencyType.h"
#include "game/shell/data/GameData.h"

class DataCurrency : public GameData {
    ENGINE_COMPONENT(DataCurrency, "DataCurrency")
public:
    CurrencySave saveData;
    // (currency type, new balance, hasEffect)
    engine::Event<CurrencyType, int, bool> OnValueChange;

    void NewData() override;
    void SaveData() override;
    void LoadData() override;
    bool HasData() override { return !saveData.dataList.empty(); }

    void Credit(CurrencyType type, int value, bool hasEffect, const std::string& source);
    bool Debit(CurrencyType type, int value, bool hasEffect, const std::string& reason);
    int GetCurrency(CurrencyType type) const;
    bool Enough(CurrencyType type, int value) const;
    bool Enough(std::uint8_t type, int value) const { return Enough(static_cast<CurrencyType>(type), value); }
};
