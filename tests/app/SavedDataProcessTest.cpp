// The makeover binary and its data folder: what one run saves, the next run reads. Each test runs
// the built executable as a separate process on a temp folder and reads the folder afterwards, so
// the store really reaches the disk (no in-process store is shared with the game).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/config/ConfigAssetLoader.h"
#include "game/shell/config/LevelConfigCollection.h"
#include "game/shell/data/DataManager.h"
#include "game/shell/data/DataSaveUser.h"
#include "tests/app/ProcessRun.h"

namespace fs = std::filesystem;
using apptest::ProcessResult;
using apptest::RunMakeover;

namespace {

class SavedDataProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        dir = fs::temp_directory_path() / ("makeover-process-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        engine::World::Get().Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Writes the user record into the folder's store, as an earlier run would have left it.
    void Seed(const std::string& key, const std::string& rawText) {
        ASSERT_TRUE(engine::Prefs::Open(dir));
        engine::Prefs::SetString(key, rawText);
        ASSERT_TRUE(engine::Prefs::Close());
    }
    void SeedUser(const DataSaveUser& user) {
        ASSERT_TRUE(engine::Prefs::Open(dir));
        DataManager::SaveData("DataUser", user);
        ASSERT_TRUE(engine::Prefs::Close());
    }
    // The user record the folder holds now; false when it is missing or unreadable.
    bool ReadUser(DataSaveUser& out, std::string* rawCorrupt = nullptr) {
        if (!engine::Prefs::Open(dir)) return false;
        std::string error;
        bool ok = DataManager::TryLoadData("DataUser", out, error);
        if (rawCorrupt) *rawCorrupt = engine::Prefs::GetString("DataUser.corrupt");
        engine::Prefs::Close();
        return ok;
    }
    static int IndexOf(LevelKey key) {
        auto asset = ConfigAssetLoader::LoadCollection("LevelConfigCollection");
        auto* c = dynamic_cast<LevelConfigCollection*>(asset.get());
        return c ? c->IndexOf(c->GetConfig(key)) : -1;
    }
    std::string DataArg() const { return " --data-dir '" + dir.string() + "'"; }
    // A headless game that keeps running on the folder until signalled, once its store is open.
    std::unique_ptr<apptest::SpawnedMakeover> StartLongRun() {
        auto p = std::make_unique<apptest::SpawnedMakeover>(
            std::vector<std::string>{"--headless", "--frames", "1000000000", "--data-dir", dir.string()},
            (dir.parent_path() / (dir.filename().string() + ".log")).string());
        // The store file appears once the folder is held.
        for (int i = 0; i < 500 && !fs::exists(dir / engine::PrefsStore::kFileName); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // ...and the analytics log a little later, once the services are up.
        for (int i = 0; i < 500 && !fs::exists(dir / "analytics.jsonl"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return p;
    }
    std::string ReadText(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
};

TEST_F(SavedDataProcessTest, AFirstRunLeavesTheUserRecordOnDisk) {
    ProcessResult r = RunMakeover("--headless --frames 120" + DataArg());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(fs::exists(dir / engine::PrefsStore::kFileName)) << r.output;
    DataSaveUser user;
    ASSERT_TRUE(ReadUser(user)) << r.output;
    EXPECT_TRUE(user.isSoundOn && user.isMusicOn && user.isVibrationOn);
    EXPECT_FALSE(user.startTimeString.empty());
    EXPECT_GT(user.LevelProgress.size(), 40u) << "one entry per configured level";
    EXPECT_EQ(r.output.find("has Update!!"), std::string::npos) << "a first start";
}

// Settings off and a level waiting for its rewarded unlock: the first run takes the unlock and
// plays the level through; the second run reads all of it back and saves it again unchanged.
TEST_F(SavedDataProcessTest, SettingsUnlocksAndCompletedLevelsSurviveTwoRuns) {
    const int ufo = IndexOf(LevelKey::UFO);
    ASSERT_GE(ufo, 0);
    {
        ProcessResult r = RunMakeover("--headless --frames 120" + DataArg());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    DataSaveUser seeded;
    ASSERT_TRUE(ReadUser(seeded));
    ASSERT_GT(static_cast<int>(seeded.LevelProgress.size()), ufo);
    seeded.isSoundOn = seeded.isMusicOn = seeded.isVibrationOn = false;
    seeded.LevelProgress[ufo].IsUnlocked = false;
    seeded.LevelProgress[0].IsUnlocked = false;  // a lock nothing in the runs lifts
    SeedUser(seeded);

    ProcessResult first = RunMakeover("--headless --autoplay UFO" + DataArg());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("UFO accept-accept passed"), std::string::npos) << first.output;
    ProcessResult second = RunMakeover("--headless --frames 120" + DataArg());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("DataUser has Update!!"), std::string::npos) << "the stored record was read";

    DataSaveUser after;
    ASSERT_TRUE(ReadUser(after));
    EXPECT_FALSE(after.isSoundOn);
    EXPECT_FALSE(after.isMusicOn);
    EXPECT_FALSE(after.isVibrationOn);
    EXPECT_EQ(after.startTimeString, seeded.startTimeString);
    ASSERT_EQ(after.LevelProgress.size(), seeded.LevelProgress.size());
    EXPECT_TRUE(after.LevelProgress[ufo].IsUnlocked) << "the rewarded unlock survives";
    EXPECT_FALSE(after.LevelProgress[0].IsUnlocked);
}

// A monster level finished through the judge unlocks the level after it and asks for a rating
// once: both are on disk after the run, and a second finish leaves them as they were.
TEST_F(SavedDataProcessTest, AFinishedMonsterLevelUnlocksTheNextOneAndAsksForARatingOnce) {
    const int cameraman = IndexOf(LevelKey::MonsterSB);
    ASSERT_GE(cameraman, 0);
    {
        ProcessResult r = RunMakeover("--headless --frames 120" + DataArg());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    DataSaveUser seeded;
    ASSERT_TRUE(ReadUser(seeded));
    ASSERT_GT(static_cast<int>(seeded.LevelProgress.size()), cameraman + 1);
    seeded.LevelProgress[cameraman + 1].IsUnlocked = false;
    SeedUser(seeded);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ProcessResult r = RunMakeover("--headless --autoplay MonsterSB" + DataArg());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("MonsterSB perfect passed"), std::string::npos) << r.output;
        DataSaveUser after;
        ASSERT_TRUE(ReadUser(after));
        EXPECT_TRUE(after.LevelProgress[cameraman + 1].IsUnlocked) << "the finish unlocks the next level";
        ASSERT_TRUE(engine::Prefs::Open(dir));
        EXPECT_TRUE(engine::Prefs::HasKey("rate")) << "the rating was asked for";
        EXPECT_EQ(engine::Prefs::GetString("rate", "unset"), "");
        ASSERT_TRUE(engine::Prefs::Close());
    }
}

TEST_F(SavedDataProcessTest, UnreadableDataStartsFreshAndIsKeptAside) {
    struct Case {
        const char* name;
        bool garbageFile;        // the store file itself is not a database
        std::string recordText;  // else: the user record's stored text
    };
    const int deep = 200000;  // far past the readers' nesting limit, deep enough to end a recursive walk
    const Case cases[] = {
        {"garbage store file", true, ""},
        {"not Base64", false, "@@@ not base64 @@@"},
        {"Base64 of malformed JSON", false, "eyJpc05vQWQiOg=="},  // {"isNoAd":
        {"a number no double holds", false, engine::Base64::Encode(R"({"isNoAd":false,"coin":1e999})")},
        {"nested past the readers' limit", false,
         engine::Base64::Encode(R"({"isNoAd":)" + std::string(deep, '[') + std::string(deep, ']') + "}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.garbageFile) {
            FILE* f = std::fopen((dir / engine::PrefsStore::kFileName).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("this is not an SQLite database, just bytes that look like nothing\n", f);
            std::fclose(f);
        } else {
            Seed("DataUser", c.recordText);
        }
        ProcessResult r = RunMakeover("--headless --frames 120" + DataArg());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("[error]"), std::string::npos) << "the fault is logged:\n" << r.output;
        DataSaveUser user;
        std::string kept;
        ASSERT_TRUE(ReadUser(user, &kept)) << r.output;
        EXPECT_TRUE(user.isSoundOn && user.isMusicOn && user.isVibrationOn) << "fresh settings";
        EXPECT_GT(user.LevelProgress.size(), 40u);
        if (c.garbageFile) {
            bool movedAside = false;
            for (const auto& e : fs::directory_iterator(dir))
                movedAside |= e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
            EXPECT_TRUE(movedAside) << "the unreadable file is kept beside the new one";
        } else {
            EXPECT_EQ(kept, c.recordText) << "the unreadable record is kept under another key";
        }
    }
}

TEST_F(SavedDataProcessTest, AnUnusableDataFolderIsReportedAndTheRunStillWorks) {
    // A plain file where the folder should be.
    const fs::path blocked = dir / "blocked";
    FILE* f = std::fopen(blocked.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ProcessResult r = RunMakeover("--headless --frames 60 --data-dir '" + blocked.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("cannot be used"), std::string::npos) << r.output;
}

TEST_F(SavedDataProcessTest, ASecondGameOnTheSameFolderRefusesAndWritesNothing) {
    auto first = StartLongRun();
    ASSERT_TRUE(first->Started());
    const std::string firstLine = [&] {
        std::string text = ReadText(dir / "analytics.jsonl");
        return text.substr(0, text.find('\n') + 1);
    }();
    ASSERT_FALSE(firstLine.empty());

    for (const char* mode : {"--headless --frames 600", "--headless --autoplay Orange"}) {
        SCOPED_TRACE(mode);
        ProcessResult second = RunMakeover(std::string(mode) + DataArg());
        EXPECT_NE(second.exitCode, 0) << second.output;
        EXPECT_NE(second.output.find("is in use by another game"), std::string::npos) << second.output;
        EXPECT_EQ(second.output.find("passed"), std::string::npos) << "nothing was played:\n"
                                                                   << second.output;
    }
    // The second game would have logged the same session start again (headless runs repeat).
    const std::string log = ReadText(dir / "analytics.jsonl");
    std::size_t copies = 0;
    for (std::size_t at = log.find(firstLine); at != std::string::npos; at = log.find(firstLine, at + 1))
        ++copies;
    EXPECT_EQ(copies, 1u) << log;

    // Once the first game has quit, the folder is free again.
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), 128 + SIGTERM);
    ProcessResult later = RunMakeover("--headless --frames 60" + DataArg());
    EXPECT_EQ(later.exitCode, 0) << later.output;
}

TEST_F(SavedDataProcessTest, TerminateAndInterruptQuitCleanlyAndSave) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto game = StartLongRun();
        ASSERT_TRUE(game->Started());
        game->Signal(signal);
        EXPECT_EQ(game->Wait(), 128 + signal) << "the exit says which signal ended the run";
        // A clean close folds the write-ahead log into the file; a killed process leaves it.
        EXPECT_FALSE(fs::exists(dir / (std::string(engine::PrefsStore::kFileName) + "-wal")));
        DataSaveUser user;
        EXPECT_TRUE(ReadUser(user)) << "the user record was saved at quit";
    }
}

}  // namespace
