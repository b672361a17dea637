// Saved data: the stored form of the user record, first and later starts, the merge of the stored
// unlock list with the configuration, unreadable stored text, and when the record is written.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/data/Templates.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/config/ConfigAssetLoader.h"
#include "game/shell/data/DataCurrency.h"
#include "game/shell/data/DataLevel.h"
#include "tests/game/shell/ShellTestEnv.h"

using namespace shelltest;

namespace {

// Drives the data manager through start-ups against a preferences store and compares what the
// record holds in memory with what the store holds. Most tests put a configuration in first and
// then the data manager, because adding the latter loads the user record and fits it to the
// configured levels. Stored text is planted before that step, and the record is changed or saved
// after it. Deleting the key before an action is how several tests prove a write: the key can come
// back through a save alone. The currency and level records are tested as components placed
// directly in the scene, without a manager.
class SavedDataTest : public ShellTest {};

// Keeps the list's own order and drops LevelIndex, so comparing the result checks the number of
// entries and their flags. A test that cares which level an entry belongs to has to check the
// indexes separately.
std::vector<bool> Unlocks(DataUser* user) {
    std::vector<bool> out;
    for (auto& p : user->DataSave().LevelProgress) out.push_back(p.IsUnlocked);
    return out;
}

// Text that does not decode becomes a marker instead of an empty optional. A search for a JSON
// fragment in it then fails as an ordinary expectation, without dereferencing nothing.
std::string StoredJson() {
    auto text = engine::Base64::DecodeToString(engine::Prefs::GetString("DataUser"));
    return text ? *text : "<not base64>";
}

// Pins the exact stored text, so renaming, reordering or adding a member of the record fails here,
// even where saving and loading still agree with each other. Players' existing records depend on
// this form.
TEST_F(SavedDataTest, GoldenStoredString) {
    UseDiskPrefs();
    AddConfigManager(MakeCollectionOfSize(3));
    AddDataManager();
    DataSaveUser content;
    content.isNoAd = false;
    // A fixed text in place of the clock's, so the expected string is the same on every run.
    content.startTimeString = "3/7/2025 4:05:09 PM";
    content.isVibrationOn = true;
    content.isMusicOn = false;
    content.isSoundOn = true;
    // Flags alternate here, as they do in the switches above, so two neighbouring members written
    // in each other's place would change the text.
    content.LevelProgress = {{0, true}, {1, false}, {2, true}};
    // Replaces the content the first start made. The expected string depends on this assignment
    // and the explicit save after it.
    User()->SetDataSave(content);
    User()->SaveData();
    // Base64 of the UTF-8 of the compact JSON, members in declaration order, no startTime.
    EXPECT_EQ(engine::Prefs::GetString("DataUser"),
              "eyJpc05vQWQiOmZhbHNlLCJzdGFydFRpbWVTdHJpbmciOiIzLzcvMjAyNSA0OjA1OjA5IFBNIiwiaXNWaWJyYXRpb25Pbi"
              "I6dHJ1ZSwi"
              "aXNNdXNpY09uIjpmYWxzZSwiaXNTb3VuZE9uIjp0cnVlLCJMZXZlbFByb2dyZXNzIjpbeyJMZXZlbEluZGV4IjowLCJJc1"
              "VubG9ja2Vk"
              "Ijp0cnVlfSx7IkxldmVsSW5kZXgiOjEsIklzVW5sb2NrZWQiOmZhbHNlfSx7IkxldmVsSW5kZXgiOjIsIklzVW5sb2NrZW"
              "QiOnRydWV9"
              "XX0=");
    EXPECT_FALSE(engine::Prefs::Store().HasUnsavedChanges()) << "the store is flushed at once";
}

TEST_F(SavedDataTest, FirstStartThenSecondStart) {
    // The second half of the test needs the record to outlive Restart().
    UseDiskPrefs();
    {
        // Capturing starts before the managers are added, because the messages of interest are
        // logged while the record loads. The block ends before the restart, which also keeps the
        // old user pointer from being used after it.
        engine::LogCapture log;
        AddConfigManager(MakeCollectionOfSize(4));
        AddDataManager();
        DataUser* user = User();
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(user->HasSound());
        EXPECT_TRUE(user->HasMusic());
        EXPECT_TRUE(user->HasVibration());
        EXPECT_FALSE(user->HasNoAd());
        // With no stored list, each of the four configured levels starts unlocked.
        EXPECT_EQ(Unlocks(user), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(user->DataSave().startTimeString, "1/15/2026 10:00:00 AM");  // the device clock's start
        EXPECT_TRUE(user->DataSave().startTime.has_value());
        EXPECT_TRUE(engine::Prefs::HasKey("DataUser")) << "a new player's record is stored at once";
        EXPECT_FALSE(engine::Prefs::Store().HasUnsavedChanges()) << "...and flushed";
        // This message marks a start that found a readable record. It is absent here and expected
        // after the restart, where it is logged at error level although nothing failed.
        EXPECT_FALSE(log.Contains("has Update!!"));
        // A setting changes and a level gets locked in the stored list.
        user->DataSave().LevelProgress[3].IsUnlocked = false;
        // The lock on position 3 was set in memory alone. This setter writes the whole record,
        // which is how the lock reaches the store as well.
        user->SetMusic(false);
    }
    Restart();
    engine::LogCapture log;
    AddConfigManager(MakeCollectionOfSize(4));
    AddDataManager();
    DataUser* user = User();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DataUser has Update!!"));
    EXPECT_FALSE(user->HasMusic());
    EXPECT_TRUE(user->HasSound());
    EXPECT_EQ(Unlocks(user), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(user->DataSave().startTimeString, "1/15/2026 10:00:00 AM");
    // The text form of the start time comes back while the optional value stays empty, so code
    // running after a later start must not rely on startTime being set.
    EXPECT_FALSE(user->DataSave().startTime.has_value()) << "startTime is not stored";

    // Finishing position 2 unlocks position 3 and stores the record at once.
    user->OnCompleteLevel(2);
    // Position 3 is the one locked before the restart, so the change from false to true comes from
    // completing position 2.
    EXPECT_EQ(Unlocks(user), (std::vector<bool>{true, true, true, true}));
    EXPECT_NE(StoredJson().find(R"({"LevelIndex":3,"IsUnlocked":true})"), std::string::npos);
    // The last level: nothing to unlock, the record is still saved.
    engine::Prefs::DeleteKey("DataUser");
    // The next position would be 3 + 1 = 4, one past the four entries, so this call must leave the
    // list alone and still save.
    user->OnCompleteLevel(3);
    EXPECT_TRUE(engine::Prefs::HasKey("DataUser"));
}

// The merged list has one entry per configured position. Each takes the first stored entry with
// that LevelIndex, or is unlocked if there is none; stored entries beyond the configured count are
// dropped.
TEST_F(SavedDataTest, StoredListMergedWithConfiguration) {
    struct Case {
        const char* name;
        // Pairs of LevelIndex and IsUnlocked, in the order they are stored.
        std::vector<LevelProgress> stored;
        int configured;
        std::vector<bool> expected;
    };
    // Two cases traced: stored {2, false}, {0, true} with three levels gives position 0 true,
    // position 1 missing and so unlocked, position 2 false. Stored {1, false}, {1, true} with two
    // levels gives position 0 unlocked by default and position 1 false, from the earlier entry.
    const std::vector<Case> cases = {
        {"same count", {{0, true}, {1, false}, {2, true}}, 3, {true, false, true}},
        {"more configured: new ones unlocked", {{0, true}, {1, false}}, 4, {true, false, true, true}},
        {"fewer configured: surplus dropped",
         {{0, false}, {1, false}, {2, false}, {3, false}},
         2,
         {false, false}},
        {"first stored entry of an index wins", {{1, false}, {1, true}}, 2, {true, false}},
        {"out of order", {{2, false}, {0, true}}, 3, {true, true, false}},
        {"empty stored list", {}, 2, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        // Resetting the world takes the old scene with it, so the fixture's pointer must be
        // renewed before the managers are added to it.
        scene = engine::World::Get().CreateScene("Test");
        DataSaveUser stored;
        stored.isSoundOn = true;
        // Not a date on purpose: it must come through the load as plain text, and it differs from
        // whatever the clock would give a new record.
        stored.startTimeString = "then";
        stored.LevelProgress = c.stored;
        // A static call, usable here although the world was just reset and has no data manager
        // yet. It has to come before AddDataManager, which reads the key.
        DataManager::SaveData("DataUser", stored);
        AddConfigManager(MakeCollectionOfSize(c.configured));
        AddDataManager();
        EXPECT_EQ(Unlocks(User()), c.expected);
        std::vector<int> indexes;
        for (auto& p : User()->DataSave().LevelProgress) indexes.push_back(p.LevelIndex);
        std::vector<int> expectedIndexes;
        for (int i = 0; i < c.configured; ++i) expectedIndexes.push_back(i);
        // Position i must hold LevelIndex i, whatever order the stored entries had, because other
        // code indexes the list by configured position.
        EXPECT_EQ(indexes, expectedIndexes);
        // A record wrongly taken for a new one would carry the clock's time here.
        EXPECT_EQ(User()->DataSave().startTimeString, "then");
    }
}

// Progress is keyed by configured position: a level that gains content later must not move the
// others, or a player's locks and unlocks land on the wrong levels.
TEST_F(SavedDataTest, ProgressStaysOnItsLevelsWhenAnotherLevelGainsContent) {
    UseDiskPrefs();
    // SavedA and SavedC get templates and SavedB does not, so the middle level starts without
    // content.
    engine::Templates::Register("levels/SavedA", R"({"name":"SavedA","components":[]})", "test");
    engine::Templates::Register("levels/SavedC", R"({"name":"SavedC","components":[]})", "test");
    const std::string config = R"({"type":"LevelConfigCollection","_levelConfigs":[
        {"LevelKey":"UFO","Prefab":"levels/SavedA"},
        {"LevelKey":"Orange","Prefab":"levels/SavedB"},
        {"LevelKey":"Mint","Prefab":"levels/SavedC"}]})";
    auto before = ConfigAssetLoader::ParseLevelConfigCollection(config, "test.json");
    // The level without content still counts. Were it left out, Mint would be at position 1 now
    // and move to 2 once SavedB exists, and its stored lock would then fall on another level.
    ASSERT_EQ(before->LevelConfigs().size(), 3u);
    EXPECT_FALSE(before->HasContent(1));
    const int mint = before->IndexOf(before->GetConfig(LevelKey::Mint));
    AddConfigManager(before);
    AddDataManager();
    User()->DataSave().LevelProgress[mint].IsUnlocked = false;  // e.g. waiting for its rewarded unlock
    // Changing the list directly does not store it, so the lock needs this save to survive the
    // restart.
    User()->SaveData();

    // A release later the Orange level has its template.
    engine::Templates::Register("levels/SavedB", R"({"name":"SavedB","components":[]})", "test");
    Restart();
    // The same configuration text is parsed again, so the added template is the one difference
    // between the two starts.
    auto after = ConfigAssetLoader::ParseLevelConfigCollection(config, "test.json");
    ASSERT_TRUE(after->HasContent(1));
    AddConfigManager(after);
    AddDataManager();
    EXPECT_EQ(after->IndexOf(after->GetConfig(LevelKey::Mint)), mint);
    EXPECT_EQ(Unlocks(User()), (std::vector<bool>{true, true, false})) << "the lock stays on Mint";
    // Registration is static, so the test's templates are removed before other tests run.
    engine::Templates::ClearRegistered();
}

TEST_F(SavedDataTest, UnreadableStoredRecordIsTreatedAsAbsentAndKeptAside) {
    struct Case {
        const char* name;
        std::string stored;  // the raw preferences text
    };
    // The cases fail at different stages: decoding, parsing, a missing member, a member of the
    // wrong shape or type, and the kind of the root value. One of them stores isSoundOn as false,
    // yet sound is expected on below: a record is taken whole or not at all, with no readable
    // members rescued from it.
    const std::vector<Case> cases = {
        {"not Base64", "%%% not base64 %%%"},
        {"Base64 of text that is not JSON", engine::Base64::Encode(std::string_view("hello {"))},
        {"no LevelProgress member",
         engine::Base64::Encode(std::string_view(R"({"isNoAd":true,"isSoundOn":false})"))},
        {"LevelProgress not a list",
         engine::Base64::Encode(std::string_view(R"({"LevelProgress":{"a":1}})"))},
        {"member of the wrong type",
         engine::Base64::Encode(std::string_view(R"({"isSoundOn":"no","LevelProgress":[]})"))},
        {"JSON that is not an object", engine::Base64::Encode(std::string_view("[1,2,3]"))},
        {"empty text", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        engine::Prefs::SetString("DataUser", c.stored);
        engine::LogCapture log;
        AddConfigManager(MakeCollectionOfSize(2));
        AddDataManager();
        DataUser* user = User();
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stored record cannot be read"));
        // The two messages exclude each other: a record that was set aside must not also be
        // reported as found.
        EXPECT_FALSE(log.Contains("has Update!!"));
        // New content: every switch readable and on, every level unlocked.
        EXPECT_TRUE(user->HasSound());
        EXPECT_TRUE(user->HasVibration());
        EXPECT_EQ(Unlocks(user), (std::vector<bool>{true, true}));
        // The bad text is kept, byte for byte, under another key; nothing is lost.
        EXPECT_EQ(engine::Prefs::GetString("DataUser.corrupt"), c.stored);
        // Unlike a first start, which stores the new record at once, this one leaves the key
        // absent until something saves.
        EXPECT_FALSE(engine::Prefs::HasKey("DataUser"));
        // Writes work again.
        user->SetSound(false);
        EXPECT_NE(StoredJson().find(R"("isSoundOn":false)"), std::string::npos);
    }
}

// Preferences values have a type, so the key can exist without holding text at all. Such a value
// must be reported and moved as the type it is.
TEST_F(SavedDataTest, ARecordStoredAsANumberIsKeptAsideAsItWasWithWhatWasWrong) {
    struct Case {
        const char* name;
        std::function<void()> store;
        // A fragment of the expected error. The one for the float stops after 0.5, leaving the
        // number of printed digits open.
        const char* said;
        std::function<bool()> keptAside;
    };
    const std::vector<Case> cases = {
        {"an integer", [] { engine::Prefs::SetInt("DataUser", 42); }, "stored value is an integer (42)",
         [] {
             // The type is checked as well as the value, so a copy converted to text or to another
             // number type fails.
             return engine::Prefs::TypeOf("DataUser.corrupt") == engine::PrefsStore::ValueType::Int &&
                    engine::Prefs::GetInt("DataUser.corrupt") == 42;
         }},
        {"a float", [] { engine::Prefs::SetFloat("DataUser", 0.5f); }, "stored value is a number (0.5",
         [] {
             // 0.5 is exact in binary floating point, so comparing with == is sound here.
             return engine::Prefs::TypeOf("DataUser.corrupt") == engine::PrefsStore::ValueType::Float &&
                    engine::Prefs::GetFloat("DataUser.corrupt") == 0.5f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        c.store();
        engine::LogCapture log;
        AddConfigManager(MakeCollectionOfSize(2));
        AddDataManager();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.said)) << "the message says what was wrong";
        // "not valid" is the wording used for broken text, such as "stored text is not valid
        // Base64". Seeing it here would mean the number had been read as a string first.
        EXPECT_FALSE(log.Contains("not valid")) << "not a misleading text fault";
        EXPECT_TRUE(c.keptAside()) << "kept with its own type, not as empty text";
        EXPECT_TRUE(User()->HasSound());
    }
}

TEST_F(SavedDataTest, SecondUnreadableRecordDoesNotOverwriteTheFirstCopy) {
    engine::Prefs::SetString("DataUser.corrupt", "older");
    // The exclamation mark is outside the Base64 alphabet, which makes this text unreadable and
    // sends it to the set-aside path. With the plain ".corrupt" name taken, the copy goes to the
    // same name with ".1" added.
    engine::Prefs::SetString("DataUser", "newer!");
    AddConfigManager(MakeCollectionOfSize(1));
    AddDataManager();
    EXPECT_EQ(engine::Prefs::GetString("DataUser.corrupt"), "older");
    EXPECT_EQ(engine::Prefs::GetString("DataUser.corrupt.1"), "newer!");
}

TEST_F(SavedDataTest, SoundSubscribersRunBeforeTheStoreIsWritten) {
    AddConfigManager(MakeCollectionOfSize(1));
    AddDataManager();
    std::vector<std::string> seen;
    // The callback reads the store while SetSound is still running. "off unstored" therefore means
    // the subscriber got the new value before the write; a write placed first would give "off
    // stored".
    User()->SoundSettingChanged.Add([&](bool on) {
        // The new player's record is stored already; the change is not yet.
        seen.push_back(
            std::string(on ? "on" : "off") +
            (StoredJson().find(R"("isSoundOn":false)") != std::string::npos ? " stored" : " unstored"));
    });
    User()->SetSound(false);
    // One entry also shows that the subscriber ran once for the one change.
    EXPECT_EQ(seen, (std::vector<std::string>{"off unstored"}));
    EXPECT_NE(StoredJson().find(R"("isSoundOn":false)"), std::string::npos);
}

TEST_F(SavedDataTest, SavedOnPauseAndQuitNotOnResume) {
    AddConfigManager(MakeCollectionOfSize(2));
    AddDataManager();
    // A frame runs before the key is deleted, so nothing done in that first frame can pass for a
    // later save.
    Step();
    // The record a first start stores at once goes, so that a save shows as the key coming back.
    engine::Prefs::DeleteKey("DataUser");
    User()->UnlockLevel(1);  // memory only
    EXPECT_FALSE(engine::Prefs::HasKey("DataUser"));
    // The event is queued and is delivered by the next Step(), so the key is checked after that
    // step. False means resuming, true means pausing.
    engine::World::Get().QueueApplicationPause(false);
    Step();
    EXPECT_FALSE(engine::Prefs::HasKey("DataUser")) << "coming back saves nothing";
    engine::World::Get().QueueApplicationPause(true);
    Step();
    EXPECT_TRUE(engine::Prefs::HasKey("DataUser"));
    // Removed again, or the record saved by the pause would hide a missing save at quit.
    engine::Prefs::DeleteKey("DataUser");
    engine::World::Get().Quit();
    EXPECT_TRUE(engine::Prefs::HasKey("DataUser"));
    EXPECT_TRUE(DataManager::HasInstance()) << "the data manager keeps its registration at quit";
}

TEST_F(SavedDataTest, UnregisteredRecordTypeIsNull) {
    AddConfigManager(MakeCollectionOfSize(1));
    AddDataManager();
    // Asking for a record type that was not set up gives null and does not create one, so callers
    // have to check the result.
    EXPECT_EQ(DataManager::Instance()->GetData<DataCurrency>(), nullptr);
}

TEST_F(SavedDataTest, CurrencyRejectsNegativeAmountsAndIgnoresZero) {
    auto* currency = scene->CreateRoot("Currency")->AddComponent<DataCurrency>();
    currency->NewData();
    std::vector<int> balances;
    // Collects a balance for each notification, so calls that are refused or change nothing must
    // leave no entry.
    currency->OnValueChange.Add([&](CurrencyType, int balance, bool) { balances.push_back(balance); });
    engine::LogCapture log;
    currency->Credit(CurrencyType::Gold, -50, false, "test");
    currency->Credit(CurrencyType::Gold, 0, false, "test");
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Gold), 0);
    currency->Credit(CurrencyType::Gold, 30, false, "test");
    // Subtracting -10 would raise the balance from 30 to 40. The call is refused instead, and the
    // balance of 30 checked below confirms it.
    EXPECT_FALSE(currency->Debit(CurrencyType::Gold, -10, false, "test"));
    EXPECT_TRUE(currency->Debit(CurrencyType::Gold, 0, false, "test")) << "paying nothing succeeds";
    EXPECT_EQ(currency->GetCurrency(CurrencyType::Gold), 30);
    // One more than the balance is refused without an error line, since being short of money is an
    // ordinary outcome. Debiting exactly 30 succeeds and leaves 0.
    EXPECT_FALSE(currency->Debit(CurrencyType::Gold, 31, false, "test"));
    EXPECT_TRUE(currency->Debit(CurrencyType::Gold, 30, false, "test"));
    // The credit of 30 and the debit of 30 are the two calls that notify; zero amounts and refused
    // calls do not.
    EXPECT_EQ(balances, (std::vector<int>{30, 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);  // the two negative amounts
    EXPECT_TRUE(currency->Enough(std::uint8_t{0}, 0));
}

TEST_F(SavedDataTest, CurrencyBalanceSaturatesInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        std::vector<int> credits;
        int expected;
    };
    // 50 plus the largest int would overflow, which is undefined for signed numbers, so the limit
    // has to be applied before adding. The last two cases guard the edge: max - 5 + 5 reaches the
    // limit exactly, and max - 5 + 4 must stay at max - 1 and not be rounded up to it.
    const std::vector<Case> cases = {
        {"50 then the largest", {50, kMax}, kMax},
        {"the largest then 1", {kMax, 1}, kMax},
        {"exactly the largest", {kMax - 5, 5}, kMax},
        {"just below", {kMax - 5, 4}, kMax - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* currency = scene->CreateRoot("Currency")->AddComponent<DataCurrency>();
        currency->NewData();
        for (int v : c.credits) currency->Credit(CurrencyType::Gold, v, false, "test");
        EXPECT_EQ(currency->GetCurrency(CurrencyType::Gold), c.expected);
        currency->SaveData();
        CurrencySave stored;
        std::string error;
        // Reads the stored record into a separate object, so the check covers what was written and
        // not the balance in memory.
        ASSERT_TRUE(DataManager::TryLoadData("DataCurrency", stored, error)) << error;
        EXPECT_EQ(stored.dataList, (std::vector<int>{c.expected})) << "the stored balance never wraps";
        // A capped balance can still be spent in full.
        EXPECT_TRUE(currency->Debit(CurrencyType::Gold, c.expected, false, "test"));
        EXPECT_EQ(currency->GetCurrency(CurrencyType::Gold), 0);
        // The cases share one scene, so each removes its own component before the next adds
        // another.
        engine::Destroy(currency->NodePtr());
    }
}

// The unused currency and level records read their stored text the way the user record does:
// an unreadable text is kept aside under "<key>.corrupt" with one error line, a readable one
// comes back as it was saved.
TEST_F(SavedDataTest, CurrencyAndLevelRecordsReadOrSetAsideTheirText) {
    struct Case {
        const char* name;
        const char* key;
        std::function<void(engine::Scene*)> saveAndReload;  // saves, then reads back into a new record
        std::function<std::string(engine::Scene*)> state;   // what the reading record holds
        const char* saved;                                  // its state after a clean read
        const char* afterBadText;                           // its state after an unreadable one
    };
    // The table's functions capture these helpers by reference, so the helpers must be declared
    // before the table and outlive it.
    auto currency = [](engine::Scene* s) { return s->CreateRoot("Currency")->AddComponent<DataCurrency>(); };
    auto levels = [](engine::Scene* s) { return s->CreateRoot("Levels")->AddComponent<DataLevel>(); };
    // In each case the first function fills and saves a record, and the second creates a fresh
    // component and loads into it. What the second returns therefore comes from the store and not
    // from the component that saved.
    const std::vector<Case> cases = {
        {"currency", "DataCurrency",
         [&](engine::Scene* s) {
             auto* c = currency(s);
             c->NewData();
             c->Credit(CurrencyType::Gold, 40, false, "test");
             c->SaveData();
         },
         [&](engine::Scene* s) {
             auto* c = currency(s);
             c->LoadData();
             return std::to_string(c->GetCurrency(CurrencyType::Gold));
         },
         "40", "0"},
        {"levels", "DataLevel",
         [&](engine::Scene* s) {
             auto* l = levels(s);
             l->NewData();
             // No SaveData call follows, because passing a level stores the record itself.
             l->PassLevel();
         },
         [&](engine::Scene* s) {
             // The result is the current level, a slash and the highest level: one pass reads back
             // as "2/1", while unreadable text leaves a fresh record at "0/0".
             auto* l = levels(s);
             l->LoadData();
             return std::to_string(l->CurrentLevelId()) + "/" + std::to_string(l->HighestLevelId());
         },
         "2/1", "0/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Get().Reset();
        scene = engine::World::Get().CreateScene("Test");
        c.saveAndReload(scene);
        EXPECT_EQ(c.state(scene), c.saved);

        engine::Prefs::SetString(c.key, "%%% not base64 %%%");
        engine::LogCapture log;
        EXPECT_EQ(c.state(scene), c.afterBadText);
        // Comparing the whole list of errors requires exactly one line, with the key, the cause
        // and the name of the copy.
        EXPECT_EQ(
            log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{std::string(c.key) +
                                     ": the stored record cannot be read (stored text is not valid Base64); "
                                     "it was kept as \"" +
                                     c.key + ".corrupt\""});
        EXPECT_EQ(engine::Prefs::GetString(std::string(c.key) + ".corrupt"), "%%% not base64 %%%");
        EXPECT_FALSE(engine::Prefs::HasKey(c.key)) << "the record counts as absent";
        engine::Prefs::DeleteKey(std::string(c.key) + ".corrupt");
    }
}

TEST_F(SavedDataTest, LevelRecordStoresUnderItsTypeName) {
    auto* levels = scene->CreateRoot("Levels")->AddComponent<DataLevel>();
    levels->NewData();
    levels->PassLevel();
    levels->PassLevel();
    // Each pass moves the current level up by one and makes the level just passed the highest, so
    // two passes from a new record give 3 and 2.
    EXPECT_EQ(levels->CurrentLevelId(), 3);
    EXPECT_EQ(levels->HighestLevelId(), 2);
    auto stored = engine::Base64::DecodeToString(engine::Prefs::GetString("DataLevel"));
    ASSERT_TRUE(stored);
    // The empty list is written out too, and the members keep this order.
    EXPECT_EQ(*stored, R"({"currentLevel":3,"highestLevel":2,"dataList":[]})");
}

}  // namespace
