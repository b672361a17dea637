#pragma once
// DataManager: the single holder of the saved records. When it takes its single-instance role it
// brings every registered record up (stored content, or new content on a first start); it saves
// them all when the app goes to the background or quits, and hands a record out by type.
//
// Stored form of a record (SaveData / LoadData): compact JSON of the record's declared fields ->
// UTF-8 bytes -> standard Base64 text, under the key, and the store is flushed at once.
//
// A stored text that does not decode (invalid Base64, malformed JSON, a member of the wrong type)
// is treated as absent by the record that reads it: it logs an error, keeps the bad text aside
// under another key (SetAside) and starts from new content, so nothing saved is lost and nothing
// later reads a half-built record.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/JsonRecord.h"
#include "game/framework/singletons/MonoSingleton.h"
#include "game/shell/data/GameAsset.h"
#include "game/shell/data/GameData.h"

class DataManager : public MonoSingleton<DataManager> {
    ENGINE_COMPONENT(DataManager, "DataManager")
public:
    // Asset records; nothing reads them.
    std::vector<std::shared_ptr<GameAsset>> assetsList;
    // The registered saved records, set in the scene.
    std::vector<engine::Ref<GameData>> gameDatasList;

    void Fields(engine::FieldVisitor& v) override { v.Field("gameDatasList", gameDatasList); }

    // Brings every registered record up, in list order.
    void Initiate() override;

    // The first registered record that is a T, or null (no log line). The game's
    // "Missing GameData: {0}" is for a record list that does not exist; this list always does.
    template <class T>
    T* GetData() {
        for (auto& r : gameDatasList)
            if (auto* t = dynamic_cast<T*>(r.Get())) return t;
        return nullptr;
    }

    // Writes the stored form of `data` under `key` and flushes the store.
    template <class T>
    static void SaveData(const std::string& key, const T& data) {
        StoreText(key, engine::JsonRecord::Write(data));
    }
    // Reads the record stored under `key`. A missing key or a text that does not decode gives a
    // default record and an error log; use TryLoadData to tell the cases apart.
    template <class T>
    static T LoadData(const std::string& key) {
        T out{};
        std::string error;
        if (!TryLoadData(key, out, error)) engine::Log::Error("LoadData " + key + ": " + error);
        return out;
    }
    // Decodes the record under `key` into `out`; false (with the reason) when the key is absent or
    // its text is not valid Base64 / JSON for T. `out` is untouched on failure.
    template <class T>
    static bool TryLoadData(const std::string& key, T& out, std::string& error) {
        engine::JsonRecord::Json json;
        if (!TryLoadJson(key, json, error)) return false;
        engine::JsonRecord::Result r = engine::JsonRecord::FromJson(json, out);
        if (!r) {
            error = r.error;
            return false;
        }
        return true;
    }
    // The decoded JSON under `key`: Base64 -> UTF-8 -> JSON object.
    static bool TryLoadJson(const std::string& key, engine::JsonRecord::Json& out, std::string& error);
    static bool HasData(const std::string& key);
    // Moves the text stored under `key` to the first free key "<key>.corrupt", "<key>.corrupt.1",
    // ... and flushes; returns the key it went to ("" when `key` was absent).
    static std::string SetAside(const std::string& key);
    // A record's read of its stored text: TryLoadData into `out`, after `check` (when given) has
    // accepted the decoded JSON (it returns "" or why it refuses). When the text cannot be read it
    // is set aside and "<record>: the stored record cannot be read (<why>); it was kept as
    // "<aside key>"<outcome>" is logged; false then, and `out` is untouched.
    template <class T>
    static bool LoadOrSetAside(const std::string& record, const std::string& key, T& out,
                               const std::string& outcome = "",
                               std::function<std::string(const engine::JsonRecord::Json&)> check = {}) {
        engine::JsonRecord::Json json;
        std::string error;
        bool ok = TryLoadJson(key, json, error);
        if (ok && check) {
            error = check(json);
            ok = error.empty();
        }
        if (ok) {
            engine::JsonRecord::Result r = engine::JsonRecord::FromJson(json, out);
            if (!r) {
                ok = false;
                error = r.error;
            }
        }
        if (ok) return true;
        std::string aside = SetAside(key);
        engine::Log::Error(record + ": the stored record cannot be read (" + error + "); it was kept as \"" +
                           aside + "\"" + outcome);
        return false;
    }

    void LoadAllData();
    void SaveAllData();
    void DeleteAllData();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void StoreText(const std::string& key, const std::string& json);
};
