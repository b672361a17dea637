/*
 * Keeps currency balances in a list indexed by the number of the CurrencyType and passes the list
 * to DataManager for storage. Credit and Debit change the balance in memory and then raise
 * OnValueChange, but neither saves; a change reaches the store at the next SaveData. Reading a
 * currency past the end of the list gives 0, while crediting it makes the list grow.
 */
#include "game/shell/data/DataCurrency.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/shell/data/DataManager.h"

ENGINE_REGISTER_COMPONENT(DataCurrency)

void DataCurrency::NewData() {
    saveData = CurrencySave{};
    saveData.dataList.push_back(0);
    SaveData();
}

void DataCurrency::SaveData() {
    DataManager::SaveData(GetName(), saveData);
}

void DataCurrency::LoadData() {
    const std::string key = GetName();
    // Without a stored record the current balances stay as they are.
    if (!DataManager::HasData(key)) return;
    CurrencySave stored;
    // An unreadable record leaves the list empty, so HasData turns false and DataManager's
    // start-up creates new content.
    saveData = DataManager::LoadOrSetAside("DataCurrency", key, stored) ? std::move(stored) : CurrencySave{};
}

void DataCurrency::Credit(CurrencyType type, int value, bool hasEffect, const std::string& source) {
    if (value <= 0) {
        if (value < 0)
            engine::Log::Error(fmt::format("DataCurrency.Credit: rejected amount {} ({})", value, source));
        return;
    }
    auto index = static_cast<std::size_t>(type);
    while (saveData.dataList.size() <= index) saveData.dataList.push_back(0);
    int& balance = saveData.dataList[index];
    // Subtracting from the limit avoids overflow in the test, as value is positive here. A balance
    // of 2147483600 plus 100 exceeds the limit, since 2147483600 > 2147483547, and becomes
    // 2147483647.
    if (balance > std::numeric_limits<int>::max() - value) {
        engine::Log::Warn(
            fmt::format("DataCurrency.Credit: balance {} + {} is past the largest balance; kept at {} ({})",
                        balance, value, std::numeric_limits<int>::max(), source));
        balance = std::numeric_limits<int>::max();
    } else {
        balance += value;
    }
    OnValueChange.Raise(type, saveData.dataList[index], hasEffect);
}

bool DataCurrency::Debit(CurrencyType type, int value, bool hasEffect, const std::string& reason) {
    if (value < 0) {
        engine::Log::Error(fmt::format("DataCurrency.Debit: rejected amount {} ({})", value, reason));
        return false;
    }
    if (value == 0) return true;  // nothing to pay: succeeds, the balance (and its listeners) untouched
    if (!Enough(type, value)) return false;
    // The index is in range: value is positive, and a missing currency counts as 0, so Enough has
    // already refused it.
    auto index = static_cast<std::size_t>(type);
    saveData.dataList[index] -= value;
    OnValueChange.Raise(type, saveData.dataList[index], hasEffect);
    return true;
}

int DataCurrency::GetCurrency(CurrencyType type) const {
    auto index = static_cast<std::size_t>(type);
    return index < saveData.dataList.size() ? saveData.dataList[index] : 0;
}

bool DataCurrency::Enough(CurrencyType type, int value) const {
    return GetCurrency(type) >= value;
}
