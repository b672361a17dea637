/*
 * Exercises a key-value preference store kept in an SQLite file, the static facade over it, and
 * the helper that pushes files to disk. Many tests write through one PrefsStore and read back
 * through a second one on the same folder, because the first answers from memory and would hide a
 * write that never reached the file. Changes stay pending until Save or Close, or for the facade
 * also a pause or quit event. Other tests damage, lock, block or write-protect the file, or kill
 * the writing process, and check what survives and what is logged.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh data folder per test, removed afterwards.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and tmpl holds the
        // real folder name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        file = dir / PrefsStore::kFileName;
    }
    // The world reset comes first because it drops the static facade, which may still have a
    // database open in the folder being deleted. The error_code overload keeps a failed removal
    // from throwing.
    void TearDown() override {
        World::Get().Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A damaged file gets this prefix when it is moved aside, so an empty result means that
    // nothing was judged corrupt. Position 0 makes rfind match at the start of the name only.
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) out.push_back(e.path());
        return out;
    }

    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteAll(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    fs::path dir, file;
};

TEST_F(PrefsTest, ValuesSurviveCloseAndReopen) {
    const std::string longText(100000, 'x');
    // The explicit length keeps the zero byte and the b after it; building the string from the
    // literal alone would stop after the a.
    const std::string withNul("a\0b", 3);
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir));
        s.SetInt("int", -123456789);
        s.SetInt("max", std::numeric_limits<std::int32_t>::max());
        s.SetInt("min", std::numeric_limits<std::int32_t>::min());
        s.SetFloat("float", 0.1f);
        s.SetFloat("inf", -std::numeric_limits<float>::infinity());
        // SQLite turns a bound NaN into NULL, so getting it back as NaN takes more than storing
        // the number.
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetString("text", "caf\xC3\xA9 \xF0\x9F\x98\x80 'quoted'; DROP TABLE prefs; --");
        s.SetString("empty", "");
        s.SetString("long", longText);
        s.SetString("nul", withNul);
        s.SetString("", "empty key");
        s.SetInt("deleted", 1);
        // Saving here puts a row for "deleted" into the file, so the delete that follows has
        // something to remove and depends on the flush in Close.
        ASSERT_TRUE(s.Save());
        s.DeleteKey("deleted");
        EXPECT_TRUE(s.Close());
        EXPECT_FALSE(s.HasKey("int"));  // a closed store is empty
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir));
    EXPECT_EQ(s.GetInt("int"), -123456789);
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.GetFloat("float"), 0.1f);
    EXPECT_EQ(s.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
    EXPECT_EQ(s.GetString("text"), "caf\xC3\xA9 \xF0\x9F\x98\x80 'quoted'; DROP TABLE prefs; --");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "d"), "");
    EXPECT_EQ(s.GetString("long"), longText);
    EXPECT_EQ(s.GetString("nul"), withNul);
    EXPECT_EQ(s.GetString(""), "empty key");
    EXPECT_FALSE(s.HasKey("deleted"));  // deleted after the save; Close flushed it

    // The file keeps write-ahead journaling.
    sqlite3* db = nullptr;
    // Write-ahead mode is recorded in the database file itself, so a plain connection that never
    // set it sees it too.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// What each getter returns after a sequence of writes, in memory and again after a reopen.
TEST_F(PrefsTest, SetReplacesTypeAndGettersFallBackToTheirDefaults) {
    // Getters do not convert between types: after SetString("k", "7") the key exists, but GetInt
    // gives its default of -1. The defaults differ from each value written, so a fallback can be
    // told from a stored value.
    struct Case {
        const char* what;
        std::function<void(PrefsStore&)> write;
        bool has;
        std::int32_t asInt;    // GetInt(key, -1)
        float asFloat;         // GetFloat(key, -1.5f)
        std::string asString;  // GetString(key, "dflt")
        std::string asStringNoDefault;
    };
    // Every case starts from a saved string "old" under "k", so the stored row itself must
    // change type; the steps save in between so each replacement also reaches the file.
    const Case cases[] = {
        {"untouched", [](PrefsStore&) {}, true, -1, -1.5f, "old", "old"},
        {"deleted", [](PrefsStore& s) { s.DeleteKey("k"); }, false, -1, -1.5f, "dflt", ""},
        {"int", [](PrefsStore& s) { s.SetInt("k", 7); }, true, 7, -1.5f, "dflt", ""},
        {"float", [](PrefsStore& s) { s.SetFloat("k", 2.0f); }, true, -1, 2.0f, "dflt", ""},
        {"string", [](PrefsStore& s) { s.SetString("k", "7"); }, true, -1, -1.5f, "7", "7"},
        {"int then string",
         [](PrefsStore& s) {
             s.SetInt("k", 7);
             s.Save();
             s.SetString("k", "x");
         },
         true, -1, -1.5f, "x", "x"},
        {"float then int",
         [](PrefsStore& s) {
             s.SetFloat("k", 0.5f);
             s.Save();
             s.SetInt("k", 3);
         },
         true, 3, -1.5f, "dflt", ""},
        {"int then float, unsaved between",
         [](PrefsStore& s) {
             // With no save in between, both writes are pending for the same key, and the later
             // one has to win in type as well as in value.
             s.SetInt("k", 3);
             s.SetFloat("k", 0.5f);
         },
         true, -1, 0.5f, "dflt", ""},
        {"deleted then set",
         [](PrefsStore& s) {
             s.DeleteKey("k");
             s.Save();
             s.SetInt("k", 9);
         },
         true, 9, -1.5f, "dflt", ""},
        {"all deleted then set",
         [](PrefsStore& s) {
             // The set comes after the wipe and must outlive it, both in memory and when the two
             // are flushed together.
             s.DeleteAll();
             s.SetFloat("k", 1.0f);
         },
         true, -1, 1.0f, "dflt", ""},
        {"all deleted", [](PrefsStore& s) { s.DeleteAll(); }, false, -1, -1.5f, "dflt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        // Runs twice per case, on the store that made the changes and on a freshly opened one, so
        // memory and file have to give the same answers.
        auto check = [&](const PrefsStore& s) {
            EXPECT_EQ(s.HasKey("k"), c.has);
            EXPECT_EQ(s.GetInt("k", -1), c.asInt);
            EXPECT_EQ(s.GetFloat("k", -1.5f), c.asFloat);
            EXPECT_EQ(s.GetString("k", "dflt"), c.asString);
            EXPECT_EQ(s.GetString("k"), c.asStringNoDefault);
        };
        {
            PrefsStore s;
            ASSERT_TRUE(s.Open(dir));
            s.SetString("k", "old");
            ASSERT_TRUE(s.Save());
            c.write(s);
            check(s);
            ASSERT_TRUE(s.Save());
        }
        PrefsStore reopened;
        ASSERT_TRUE(reopened.Open(dir));
        check(reopened);
    }
}

TEST_F(PrefsTest, KeysAreCaseSensitive) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir));
        s.SetString("rate", "");
        s.SetInt("Rate", 1);
        s.SetInt("RATE", 2);
        EXPECT_EQ(s.GetString("rate", "d"), "");
        EXPECT_EQ(s.GetInt("Rate"), 1);
        EXPECT_EQ(s.GetInt("rate", -1), -1);  // holds a string
        ASSERT_TRUE(s.Save());
        s.DeleteKey("RATE");
        ASSERT_TRUE(s.Save());
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir));
    EXPECT_TRUE(s.HasKey("rate"));
    EXPECT_EQ(s.GetString("rate", "d"), "");
    EXPECT_EQ(s.GetInt("Rate"), 1);
    EXPECT_FALSE(s.HasKey("RATE"));
    EXPECT_FALSE(s.HasKey("rAte"));
}

TEST_F(PrefsTest, WritesReachTheFileOnlyAtAFlush) {
    PrefsStore writer;
    ASSERT_TRUE(writer.Open(dir));
    writer.SetInt("a", 1);
    EXPECT_TRUE(writer.HasUnsavedChanges());
    {
        // A second store opened while the writer is still open sees what was saved, not what the
        // writer holds as pending.
        PrefsStore reader;
        ASSERT_TRUE(reader.Open(dir));
        EXPECT_FALSE(reader.HasKey("a"));
    }
    ASSERT_TRUE(writer.Save());
    EXPECT_FALSE(writer.HasUnsavedChanges());
    PrefsStore reader;
    ASSERT_TRUE(reader.Open(dir));
    EXPECT_EQ(reader.GetInt("a"), 1);
}

TEST_F(PrefsTest, WritesBeforeOpenAreAppliedOverTheFile) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir));
        s.SetInt("kept", 1);
        s.SetInt("replaced", 1);
        s.SetInt("deleted", 1);
        ASSERT_TRUE(s.Save());
    }
    PrefsStore s;
    s.SetString("replaced", "new");
    // The store has not loaded this key yet, but the deletion has to be remembered, or Open would
    // bring the stored row back.
    s.DeleteKey("deleted");
    s.SetInt("added", 5);
    EXPECT_EQ(s.GetInt("added"), 5);  // readable before any file is open
    EXPECT_FALSE(s.Save());           // nothing to save to yet
    // The outcome is the file with the pending changes on top: "kept" comes from the file,
    // "replaced" turns from 1 into "new", and "deleted" stays gone.
    ASSERT_TRUE(s.Open(dir));
    EXPECT_EQ(s.GetInt("kept"), 1);
    EXPECT_EQ(s.GetString("replaced"), "new");
    EXPECT_FALSE(s.HasKey("deleted"));
    EXPECT_EQ(s.GetInt("added"), 5);
    ASSERT_TRUE(s.Save());
    PrefsStore again;
    ASSERT_TRUE(again.Open(dir));
    EXPECT_EQ(again.GetString("replaced"), "new");
    EXPECT_FALSE(again.HasKey("deleted"));
    EXPECT_EQ(again.GetInt("added"), 5);
}

// A file that is not a sound database is moved aside (bytes intact) and the store starts empty
// and keeps working.
TEST_F(PrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"text", [](const fs::path& f) { WriteAll(f, "this is not a database\n"); }},
        {"random bytes",
         [](const fs::path& f) {
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (auto& b : bytes) b = static_cast<char>(rng());
             WriteAll(f, bytes);
         }},
        {"damaged table page",
         [](const fs::path& f) {
             {
                 // The scope closes the store before the file is edited. Closing the last
                 // connection moves the write-ahead log into the main file, which the size check
                 // and the overwrite depend on.
                 PrefsStore s;
                 ASSERT_TRUE(s.Open(f.parent_path()));
                 for (int i = 0; i < 50; ++i) s.SetString("key" + std::to_string(i), std::string(200, 'v'));
                 ASSERT_TRUE(s.Save());
             }
             std::string bytes = ReadAll(f);
             ASSERT_GT(bytes.size(), 8192u);
             // Page size 4096: overwrite the second page (the table's root) with garbage.
             for (std::size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0xA5);
             WriteAll(f, bytes);
         }},
        {"foreign database",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.string().c_str(), &db), SQLITE_OK);
             // This is a valid SQLite file with a prefs table, but it lacks the key, type and
             // value columns, so being an intact database is not enough to be accepted.
             ASSERT_EQ(
                 sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, size REAL)", nullptr, nullptr, nullptr),
                 SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage(file);
        // An ASSERT inside the lambda leaves just the lambda, so its failure has to be picked up
        // here before going on with a file that was not prepared.
        if (HasFatalFailure()) return;
        const std::string original = ReadAll(file);

        LogCapture log;
        PrefsStore s;
        EXPECT_TRUE(s.Open(dir));
        EXPECT_TRUE(s.IsOpen());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside"))
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
        auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadAll(copies[0]) == original) << "the moved file must keep its bytes";
        EXPECT_FALSE(s.HasKey("key0"));

        s.SetInt("fresh", 3);
        ASSERT_TRUE(s.Save());
        s.Close();
        log.Clear();
        PrefsStore again;
        ASSERT_TRUE(again.Open(dir));
        EXPECT_EQ(again.GetInt("fresh"), 3);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

// A file that cannot be opened right now (here: something else sits at its path) is left alone:
// the store works in memory and a later save opens the file once it can.
TEST_F(PrefsTest, UnavailableFileIsLeftAloneAndRetriedAtTheNextSave) {
    fs::create_directories(file);  // a folder where the file should be
    LogCapture log;
    PrefsStore s;
    // A folder at the path counts as a failure to open, not as damage, so no corrupt copy may
    // appear.
    EXPECT_FALSE(s.Open(dir));
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(CorruptCopies().empty());
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("a"), 1);
    fs::remove(file);
    // There is no second call to Open: the store still knows the folder from the failed one.
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(s.IsOpen());
    PrefsStore reader;
    ASSERT_TRUE(reader.Open(dir));
    EXPECT_EQ(reader.GetInt("a"), 1);
}

// Another connection holds the write lock: the flush fails with an error log, nothing is lost,
// and the next flush writes everything.
TEST_F(PrefsTest, FailedWriteIsKeptAndRetriedAtTheNextFlush) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir));
    // A blocked save waits this long for the lock before it gives up. The blocker never lets go by
    // itself, so a longer wait would just slow the test.
    s.SetBusyTimeoutMs(20);
    s.SetInt("saved", 1);
    ASSERT_TRUE(s.Save());

    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would put that off until the first
    // statement that writes, and the save would get through.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    s.SetInt("saved", 2);
    s.SetString("later", "x");
    s.DeleteKey("never");
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept for the next save"));
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_EQ(s.GetInt("saved"), 2);
    // Joins the changes kept from the failed save, and the next save has to write both lots.
    s.SetInt("afterFailure", 3);

    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(s.HasUnsavedChanges());

    PrefsStore reader;
    ASSERT_TRUE(reader.Open(dir));
    EXPECT_EQ(reader.GetInt("saved"), 2);
    EXPECT_EQ(reader.GetString("later"), "x");
    EXPECT_EQ(reader.GetInt("afterFailure"), 3);
}

// A writer killed at a random moment: the store always opens cleanly, holds every value whose
// Save had returned true, and each transaction is whole.
TEST_F(PrefsTest, KilledWriterNeverBreaksTheStoreOrLosesASavedValue) {
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Length and letter follow from n, so the stored counter alone tells what the blob must be: n
    // = 27 gives 527 times 'b'. The growing length also varies how much a save writes.
    auto blobFor = [](std::int32_t n) {
        return std::string(500 + static_cast<std::size_t>(n % 5000), 'a' + n % 26);
    };

    // The last counter a child reported after a successful Save. It carries over between rounds,
    // as a child killed early may report nothing.
    std::int32_t lastConfirmed = 0;
    std::int32_t storedBefore = 0;  // what the child starts from (may be one unconfirmed save ahead)
    for (int round = 0; round < 8; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Log::SetConsole(false);
            PrefsStore s;
            // _exit leaves without running the destructors and exit handlers inherited from the
            // test process; the code appears in the parent's message about an early exit.
            if (!s.Open(dir)) _exit(2);
            std::int32_t n = s.GetInt("counter", 0);
            for (;;) {
                ++n;
                // The three keys go into one Save, so a half-applied transaction would show as a
                // counter that does not match its blob or float.
                s.SetInt("counter", n);
                s.SetString("blob", blobFor(n));
                s.SetFloat("half", static_cast<float>(n) * 0.5f);
                if (s.Save()) {
                    // Reported after Save has returned, so a number in the pipe proves a completed
                    // save. The reverse does not hold: the kill can fall between the two.
                    if (write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
                }
            }
        }
        // The parent has to close its copy of the write end, or the blocking read loop after the
        // kill would never see the end of the pipe.
        close(fds[1]);
        // Read confirmations while the child runs, then kill it at a random moment.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(std::uniform_int_distribution<int>(2, 120)(rng));
        std::string received;
        char buf[4096];
        // With a positive timeout it takes at most one chunk and returns, so the deadline is
        // checked again; with 0 it goes on until the pipe is empty. Reading during the run also
        // keeps a full pipe from blocking the child.
        auto drain = [&](int timeoutMs) {
            pollfd p{fds[0], POLLIN, 0};
            while (poll(&p, 1, timeoutMs) > 0) {
                ssize_t r = read(fds[0], buf, sizeof buf);
                if (r <= 0) break;
                received.append(buf, static_cast<std::size_t>(r));
                if (timeoutMs > 0) break;
            }
        };
        while (std::chrono::steady_clock::now() < deadline) drain(1);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited early with " << WEXITSTATUS(status);
        drain(0);
        while (true) {  // whatever is still in the pipe
            ssize_t r = read(fds[0], buf, sizeof buf);
            if (r <= 0) break;
            received.append(buf, static_cast<std::size_t>(r));
        }
        close(fds[0]);
        // The division drops a partial number: 10 bytes hold 2 whole ones, the last at offset 4.
        // If none arrived, lastConfirmed keeps its value.
        const std::size_t whole = received.size() / sizeof(std::int32_t);
        if (whole > 0)
            std::memcpy(&lastConfirmed, received.data() + (whole - 1) * sizeof(std::int32_t),
                        sizeof(std::int32_t));

        LogCapture log;
        // Declared inside the loop so that it is gone before the next fork; an open SQLite
        // connection must not be carried into a child process.
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir)) << "round " << round;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "round " << round;
        const std::int32_t stored = s.GetInt("counter", 0);
        EXPECT_GE(stored, lastConfirmed) << "round " << round;
        // At most one save beyond what was confirmed: the one whose confirmation the kill cut off.
        EXPECT_LE(stored, std::max(lastConfirmed, storedBefore) + 1) << "round " << round;
        // Needed when the next child dies before confirming: with 40 confirmed and 41 stored, it
        // starts at 41 and may store 42, which is more than 40 + 1.
        storedBefore = stored;
        if (stored > 0) {
            EXPECT_EQ(s.GetString("blob"), blobFor(stored)) << "round " << round;
            EXPECT_EQ(s.GetFloat("half"), static_cast<float>(stored) * 0.5f) << "round " << round;
        }
    }
    EXPECT_TRUE(CorruptCopies().empty());
    // Catches a run in which no child got as far as a confirmed save, where the checks in the loop
    // would have proved little.
    EXPECT_GT(lastConfirmed, 0);
}

// ---- the static facade and the application events --------------------------------------------

TEST_F(PrefsTest, FacadeFlushesOnPauseAndOnQuit) {
    ASSERT_TRUE(Prefs::Open(dir));
    // Reads through a separate store, so -1 means that the value has not reached the file yet.
    auto stored = [&](const char* key) {
        PrefsStore reader;
        EXPECT_TRUE(reader.Open(dir));
        return reader.GetInt(key, -1);
    };
    Prefs::SetInt("paused", 1);
    World::Get().QueueApplicationPause(false);  // resuming does not flush
    World::Get().Frame(0.016);
    EXPECT_EQ(stored("paused"), -1);
    World::Get().QueueApplicationPause(true);
    World::Get().Frame(0.016);
    EXPECT_EQ(stored("paused"), 1);

    Prefs::SetInt("quit", 2);
    EXPECT_EQ(stored("quit"), -1);
    World::Get().Quit();
    EXPECT_EQ(stored("quit"), 2);
}

TEST_F(PrefsTest, WorldResetDiscardsTheFacadeAndOpenSubscribesAgain) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("saved", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("unsaved", 1);
    // Unlike Close, a reset throws pending changes away, so "unsaved" is lost while "saved" can
    // still be read from the file.
    World::Get().Reset();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("saved"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));

    ASSERT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("saved"), 1);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));  // dropped by the reset, never flushed
    Prefs::SetFloat("afterReset", 1.5f);
    // The flush on this pause shows that the second Open hooked the facade up to the events after
    // the reset.
    World::Get().QueueApplicationPause(true);
    World::Get().Frame(0.016);
    PrefsStore reader;
    ASSERT_TRUE(reader.Open(dir));
    EXPECT_EQ(reader.GetFloat("afterReset"), 1.5f);
}

TEST_F(PrefsTest, FacadeCloseFlushesAndLeavesTheEvents) {
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetString("name", "Ann");
    EXPECT_TRUE(Prefs::Close());
    EXPECT_FALSE(Prefs::IsOpen());
    // Close has to remove both handlers, or they would still run at a later pause or quit.
    EXPECT_EQ(World::Get().OnQuit.Count(), 0u);
    EXPECT_EQ(World::Get().OnApplicationPauseEvent.Count(), 0u);
    PrefsStore reader;
    ASSERT_TRUE(reader.Open(dir));
    EXPECT_EQ(reader.GetString("name"), "Ann");
}

}  // namespace

namespace {

// Rewrites one stored row behind the store's back (another program, an older build).
void ForceRow(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // EXPECT instead of ASSERT lets a failed statement still reach the close that follows.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PrefsTest, AValueOfTheWrongStoredTypeIsReadAsItIsAndNamed) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir));
        // Creates the four rows as text so that the updates have something to change; the store is
        // closed before another connection edits the file.
        for (const char* key : {"record", "count", "ratio", "big"}) s.SetString(key, "x");
        ASSERT_TRUE(s.Close());
    }
    // (key, type tag, value): the tags are 0 int, 1 float, 2 text.
    ForceRow(file,
             "UPDATE prefs SET type = 2, value = 42 WHERE key = 'record';"
             "UPDATE prefs SET type = 0, value = 'seven' WHERE key = 'count';"
             "UPDATE prefs SET type = 1, value = 'half' WHERE key = 'ratio';"
             "UPDATE prefs SET type = 0, value = 1099511627776 WHERE key = 'big';");
    LogCapture log;
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir));
    struct Case {
        const char* key;
        PrefsStore::ValueType type;
        std::string text;  // GetString for text, else the number as text
        const char* warning;
    };
    // SQLite keeps a type with each value, so tag and value can disagree, and the value's real
    // type wins. 1099511627776 is 2^40, beyond a 32-bit integer, so it is handed out as text
    // instead of being cut off.
    const Case cases[] = {
        {"record", PrefsStore::ValueType::Int, "42", "key \"record\" should hold text but holds an integer"},
        {"count", PrefsStore::ValueType::String, "seven",
         "key \"count\" should hold an integer but holds text"},
        {"ratio", PrefsStore::ValueType::String, "half", "key \"ratio\" should hold a float but holds text"},
        {"big", PrefsStore::ValueType::String, "1099511627776",
         "key \"big\" should hold an integer but holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.TypeOf(c.key), c.type);
        EXPECT_EQ(c.type == PrefsStore::ValueType::Int ? std::to_string(s.GetInt(c.key)) : s.GetString(c.key),
                  c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Warn, c.warning)) << "the warning names the key and both types";
    }
}

// Runs `body` in a child process that cannot write the folder (as another user when the tests
// run as root, whom permissions do not stop); the child's exit code is what body returned.
int AsAnUnprivilegedProcess(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group has to change first, because after setuid the process no longer has the right
        // to do it. Exit code 100 reports that this step failed and is not among the codes the
        // body returns.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(PrefsTest, AReadOnlyStoreIsUsedAndSaysOnceThatNothingIsSaved) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(dir));
        s.SetInt("unlocked", 3);
        s.SetString("name", "kept");
        ASSERT_TRUE(s.Close());
    }
    const std::string before = ReadAll(file);
    // The folder is locked as well as the file, because SQLite keeps its log and shared-memory
    // files beside the database and would otherwise be able to create them.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Failures recorded by test macros in the child would be lost with it, so each check returns
    // its own code, explained in the message of the final comparison.
    const int result = AsAnUnprivilegedProcess([&] {
        LogCapture log;
        PrefsStore s;
        if (!s.Open(dir) || !s.IsReadOnly()) return 1;
        if (s.GetInt("unlocked") != 3 || s.GetString("name") != "kept") return 2;  // never a new player
        s.SetInt("unlocked", 4);
        if (s.Save() || s.Save() || s.Close()) return 3;  // nothing claims to be saved
        // Close has failed by now, and the values must stay readable; a successful Close leaves
        // the store empty.
        if (s.GetInt("unlocked") != 4) return 4;          // the session keeps its own changes
        if (log.Count(LogLevel::Error) != 1 || !log.Contains(LogLevel::Error, "is read-only")) return 5;
        return 0;
    });
    // TearDown can delete the folder's contents only once the folder is writable again.
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(result, 0) << "1 not opened read-only, 2 saved values lost, 3 a save claimed, 4 the session's "
                            "change lost, 5 not said exactly once";
    EXPECT_EQ(ReadAll(file), before) << "the file is untouched";
}

}  // namespace

// ---- the disk wait off the frame ---------------------------------------------------------------

TEST(DiskSyncTest, EveryPushAskedForIsDoneByWaitAndAMissingFileIsSkipped) {
    const fs::path file = fs::temp_directory_path() / ("disk-sync-" + std::to_string(::getpid()));
    { std::ofstream(file) << "written"; }
    DiskSync sync;
    sync.Wait();  // nothing asked: returns at once
    EXPECT_EQ(sync.Done(), 0u);
    // 20 requests for this file and one for the missing path give the upper bound of 21.
    for (int i = 0; i < 20; ++i) sync.Request(file);
    sync.Request(file.string() + "-missing");
    sync.Wait();
    // Requests made while one waits are folded into it: at least one push, never more than asked.
    EXPECT_GE(sync.Done(), 1u);
    EXPECT_LE(sync.Done(), 21u);
    const std::uint64_t before = sync.Done();
    // A request made after Wait has returned cannot be folded into earlier work, so the count has
    // to rise.
    sync.Request(file);
    sync.Wait();
    EXPECT_GT(sync.Done(), before);
    fs::remove(file);
}

TEST_F(PrefsTest, ASaveIsReadableByAnotherConnectionAtOnceAndOnTheDiskAfterWaitForDisk) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(dir));
    for (int i = 1; i <= 3; ++i) {
        s.SetInt("n", i);
        ASSERT_TRUE(s.Save());
        // Opened while s is still open and before any wait for the disk, so the saved value has to
        // be visible to others without that wait.
        PrefsStore other;  // what a game started after a kill now would read
        ASSERT_TRUE(other.Open(dir));
        EXPECT_EQ(other.GetInt("n"), i);
        other.Discard();
    }
    s.WaitForDisk();
    EXPECT_FALSE(s.HasUnsavedChanges());
    EXPECT_TRUE(s.Close());
}
