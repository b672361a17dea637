// The saved-record decoder: any stored text under the user record's key, read as the game reads it
// on start (Base64 -> UTF-8 -> JSON -> the record). A read that fails leaves the record untouched.

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataSaveUser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        const auto dir = std::filesystem::temp_directory_path() / "makeover-fuzz-saved-record";
        std::filesystem::create_directories(dir);
        return engine::Prefs::Open(dir);
    }();
    fuzz::Require(ready);
    engine::Prefs::SetString("DataUser", fuzz::Text(data, size));
    DataSaveUser user;
    const DataSaveUser before = user;
    std::string error;
    if (!DataManager::TryLoadData("DataUser", user, error)) {
        fuzz::Require(!error.empty());
        fuzz::Require(engine::JsonRecord::Write(user) == engine::JsonRecord::Write(before));
    } else {
        // What was read writes and reads back to the same record.
        DataSaveUser again;
        fuzz::Require(bool(engine::JsonRecord::Read(engine::JsonRecord::Write(user), again)));
        fuzz::Require(engine::JsonRecord::Write(again) == engine::JsonRecord::Write(user));
    }
    return 0;
}
