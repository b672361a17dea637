#include "game/shell/data/DataManager.h"

#include "engine/base/Base64.h"
#include "engine/base/Utf8.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/Prefs.h"

ENGINE_REGISTER_COMPONENT(DataManager)

void DataManager::Initiate() {
    for (auto& ref : gameDatasList) {
        GameData* data = ref.Get();
        if (!data) continue;
        data->LoadData();
        if (data->HasData()) {
            if (data->HasUpdateData()) {
                data->UpdateData();
                // A record that found its stored text unreadable has moved it aside and started
                // anew; it has not been updated, so the line is left out.
                if (data->HasData()) engine::Log::Error(fmt::format("{0} has Update!!", data->GetName()));
            }
        } else {
            // A new player's record (with its first-start time) is stored at once: a game killed
            // before its first pause would otherwise start as a new player again.
            data->NewData();
            data->SaveData();
        }
        data->Initiate();
    }
}

void DataManager::StoreText(const std::string& key, const std::string& json) {
    // The record text is UTF-8 already; Sanitize only guards against a damaged string field.
    engine::Prefs::SetString(key, engine::Base64::Encode(engine::Utf8::Sanitize(json)));
    engine::Prefs::Save();
}

bool DataManager::TryLoadJson(const std::string& key, engine::JsonRecord::Json& out, std::string& error) {
    if (!engine::Prefs::HasKey(key)) {
        error = "no stored value";
        return false;
    }
    switch (engine::Prefs::TypeOf(key)) {
        case engine::PrefsStore::ValueType::Int:
            error = "stored value is an integer (" + std::to_string(engine::Prefs::GetInt(key)) +
                    "), not the record's text";
            return false;
        case engine::PrefsStore::ValueType::Float:
            error = "stored value is a number (" + std::to_string(engine::Prefs::GetFloat(key)) +
                    "), not the record's text";
            return false;
        default:
            break;
    }
    std::optional<std::string> bytes = engine::Base64::DecodeToString(engine::Prefs::GetString(key));
    if (!bytes) {
        error = "stored text is not valid Base64";
        return false;
    }
    engine::JsonRecord::Json json;
    engine::JsonRecord::Result r = engine::JsonRecord::Parse(engine::Utf8::Sanitize(*bytes), json);
    if (!r) {
        error = "stored text is not valid JSON: " + r.error;
        return false;
    }
    if (!json.is_object()) {
        error = std::string("stored JSON is not an object but ") + json.type_name();
        return false;
    }
    out = std::move(json);
    return true;
}

bool DataManager::HasData(const std::string& key) {
    return engine::Prefs::HasKey(key);
}

std::string DataManager::SetAside(const std::string& key) {
    if (!engine::Prefs::HasKey(key)) return "";
    std::string aside = key + ".corrupt";
    for (int n = 1; engine::Prefs::HasKey(aside); ++n) aside = key + ".corrupt." + std::to_string(n);
    // Kept as it was stored, with its type.
    switch (engine::Prefs::TypeOf(key)) {
        case engine::PrefsStore::ValueType::Int:
            engine::Prefs::SetInt(aside, engine::Prefs::GetInt(key));
            break;
        case engine::PrefsStore::ValueType::Float:
            engine::Prefs::SetFloat(aside, engine::Prefs::GetFloat(key));
            break;
        default:
            engine::Prefs::SetString(aside, engine::Prefs::GetString(key));
            break;
    }
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
    return aside;
}

void DataManager::LoadAllData() {
    for (auto& ref : gameDatasList)
        if (GameData* d = ref.Get()) d->LoadData();
}

void DataManager::SaveAllData() {
    for (auto& ref : gameDatasList)
        if (GameData* d = ref.Get()) d->SaveData();
}

void DataManager::DeleteAllData() {
    for (auto& ref : gameDatasList)
        if (GameData* d = ref.Get()) d->NewData();
}

void DataManager::OnApplicationPause(bool paused) {
    // Nothing is saved when the app comes back.
    if (paused) SaveAllData();
}

// Replaces the single-instance base's quit handler: the records are saved and the registration is
// kept.
void DataManager::OnApplicationQuit() {
    SaveAllData();
}
