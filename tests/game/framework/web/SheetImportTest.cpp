// The spreadsheet import: TSV to JSON, escaping, records, and the download against a loopback
// server the test starts itself.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/time/Dispatcher.h"
#include "game/framework/web/GoogleSheetHelper.h"
#include "tests/game/framework/web/LoopbackHttpServer.h"

using Framework::GoogleSheetHelper;
using Framework::WebTextResult;
using frameworktest::LoopbackHttpServer;

namespace {

// These tests follow a sheet from tab-separated text to JSON to records, first as pure conversions
// and then through downloads from a local server. Downloads finish in the background, while their
// results are delivered by world frames, so the tests start a request and pump frames until a
// condition holds or time runs out. The document address and the time limit are set on the helper
// class rather than per request, so each server's address is set before it is used. Files go to a
// temporary directory that is removed after each test.
struct Row {
    std::string name;
    std::string price;
    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("price", price);
    }
};

std::string ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps line endings as they were written, so the caches can be compared byte by
    // byte.
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class SheetImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Log::SetConsole(false);
        // The process id keeps test processes running side by side out of each other's directory.
        dir = std::filesystem::temp_directory_path() / ("framework-sheet-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        engine::World::Get().Reset();
        std::filesystem::remove_all(dir);
    }
    // Runs frames until pred holds or the real-time limit passes.
    bool PumpUntil(const std::function<bool()>& pred,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!pred() && std::chrono::steady_clock::now() < end) {
            // Results are handed over inside a frame, so sleeping alone would never make the
            // condition true. The short sleep gives the network threads real time between frames.
            engine::World::Get().Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(SheetImportTest, TsvToJsonTable) {
    // The first line supplies the keys and each further line one object, so a header alone gives
    // an empty list. A lone carriage return also ends a line, and an empty line still yields an
    // empty object.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"name\tprice\nhat\t5", R"([{"name":"hat","price":"5"}])"},
        {"name\tprice\r\nhat\t\r\n\tcap", R"([{"name":"hat"},{"price":"cap"}])"},  // empty cells omitted
        {"name\tprice\nhat", R"([{"name":"hat"}])"},                               // short row
        {"name\tprice\nhat\t5\n", R"([{"name":"hat","price":"5"},{}])"},           // trailing newline
        {"name\tprice\rhat\t5\r\rcap\t6", R"([{"name":"hat","price":"5"},{},{"name":"cap","price":"6"}])"},
        {"name\nsay \"hi\"\nC:\\dir",
         R"([{"name":"say \"hi\""},{"name":"C:\\dir"}])"},  // quote and backslash
        {"k\"ey\nv", R"([{"k\"ey":"v"}])"},
        {"name\tname\nfirst\tsecond", R"([{"name":"first"}])"},  // a repeated key keeps its first column
        {"name", "[]"},
        {"", "[]"},
        {"name\tx\na\tb\tc", R"([{"name":"a","x":"b"}])"},  // cells past the keys are ignored
    };
    for (const auto& [tsv, json] : cases) {
        SCOPED_TRACE(tsv);
        std::string out = GoogleSheetHelper::ConvertTSVTextToJsonListObject(tsv);
        EXPECT_EQ(out, json);
        // The JSON library serves as a second judge, in case an expected text in the table is
        // itself malformed.
        EXPECT_TRUE(nlohmann::json::accept(out)) << "not valid JSON";
    }
}

TEST_F(SheetImportTest, EscapeStringCoversEveryJsonSpecial) {
    // The row with the zero byte passes its length of 5 explicitly, since a plain literal would
    // end at that byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"a\"b", "a\\\"b"},
        {"back\\slash", "back\\\\slash"},
        {"line\nbreak\r\ttab", "line\\nbreak\\r\\ttab"},
        {std::string("nul\0x", 5), "nul\\u0000x"},
        {"\x01\x1f", "\\u0001\\u001F"},
        {"\b\f", "\\b\\f"},
        {"héllo", "héllo"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(GoogleSheetHelper::EscapeString(in), out);
        // Parsing the escaped text between quotes must give the input back, which checks the
        // meaning and not only the spelling of the escapes.
        auto parsed = nlohmann::json::parse("\"" + GoogleSheetHelper::EscapeString(in) + "\"");
        EXPECT_EQ(parsed.get<std::string>(), in) << "escaping does not round-trip";
    }
}

TEST_F(SheetImportTest, RecordsFromJsonAndAddress) {
    // The empty cell after "cap" is left out of the JSON, so the second row's price keeps its
    // default, an empty string.
    auto rows = GoogleSheetHelper::DeserializeJsonToList<Row>(
        GoogleSheetHelper::ConvertTSVTextToJsonListObject("name\tprice\nhat\t5\ncap\t"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "hat");
    EXPECT_EQ(rows[0].price, "5");
    EXPECT_EQ(rows[1].name, "cap");
    EXPECT_EQ(rows[1].price, "");
    EXPECT_EQ(GoogleSheetHelper::WrapArray("[1]"), R"({"Items":[1]})");
    {
        engine::LogCapture logs;
        // Broken JSON gives an empty list and one logged error, and no exception reaches the
        // caller.
        EXPECT_TRUE(GoogleSheetHelper::DeserializeJsonToList<Row>("[{").empty());
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    }
    EXPECT_EQ(GoogleSheetHelper::GetSheetUrl("abc", "12"),
              "https://docs.google.com/spreadsheets/d/abc/export?gid=12&format=tsv");
    // Both parts are percent-encoded: the slash becomes %2F and the ampersand %26, so an id cannot
    // add path steps or query parameters of its own.
    EXPECT_EQ(GoogleSheetHelper::GetSheetUrl("../x?y", "1&format=csv"),
              "https://docs.google.com/spreadsheets/d/..%2Fx%3Fy/export?gid=1%26format%3Dcsv&format=tsv");

    // An empty path counts as success.
    EXPECT_TRUE(GoogleSheetHelper::TryWriteTextToFile("", "ignored"));
    auto file = dir / "cache.txt";
    GoogleSheetHelper::TryWriteTextToFile(file.string(), "a long first text");
    // The second text is shorter on purpose: if the file were not cut first, the tail of the long
    // text would remain.
    GoogleSheetHelper::TryWriteTextToFile(file.string(), "short");
    EXPECT_EQ(ReadFile(file), "short");
}

TEST_F(SheetImportTest, DownloadOnLoopbackDeliversOnTheMainThread) {
    LoopbackHttpServer server({200, "name\tprice\nhat\t5\n"});
    std::optional<WebTextResult> got;
    bool onMain = false;
    GoogleSheetHelper::LoadTextFromWeb(server.Url("/sheet"), [&](const WebTextResult& r) {
        got = r;
        onMain = engine::Dispatcher::IsMainThread();
    });
    EXPECT_FALSE(got) << "the result must not arrive inside the call";
    // This has to be an ASSERT, because the checks below dereference the optional.
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->text, "name\tprice\nhat\t5\n");
    EXPECT_EQ(server.LastRequestLine(), "GET /sheet HTTP/1.1");
}

// One successful import fills both caches, and every failure row then has to leave exactly those
// contents in place.
TEST_F(SheetImportTest, ConfigWritesBothCachesOnSuccessAndKeepsThemOnFailure) {
    auto tsvCache = (dir / "sheet.tsv").string();
    auto jsonCache = (dir / "sheet.json").string();
    {
        LoopbackHttpServer server({200, "name\tprice\nhat\t5"});
        // Each server gets its own port, so the address must be set again for every new one.
        GoogleSheetHelper::SetDocumentAddress(server.Url("/d/"));
        std::optional<std::vector<Row>> rows;
        GoogleSheetHelper::GetConfig<Row>(
            "doc", "7", [&](std::vector<Row> r) { rows = std::move(r); }, tsvCache, jsonCache);
        ASSERT_TRUE(PumpUntil([&] { return rows.has_value(); }));
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ((*rows)[0].name, "hat");
        EXPECT_EQ(server.LastRequestLine(), "GET /d/doc/export?gid=7&format=tsv HTTP/1.1");
        EXPECT_EQ(ReadFile(tsvCache), "name\tprice\nhat\t5");
        EXPECT_EQ(ReadFile(jsonCache), R"([{"name":"hat","price":"5"}])");
    }
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        const char* reason;
    };
    const std::vector<Case> failures = {
        {"server error", {500, "<html>Internal error</html>"}, "HTTP 500"},
        {"not found", {404, "gone"}, "HTTP 404"},
        {"too slow", {200, "late\tdata", 1500}, "timed out"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server(c.reply);
        GoogleSheetHelper::SetDocumentAddress(server.Url("/d/"));
        // The slow row answers only after 1500 ms against this limit of 300. The bound of 1400 ms
        // below lies under the server's delay, so it can be met only if the limit ended the
        // request.
        GoogleSheetHelper::SetTimeLimitMs(300);
        engine::LogCapture logs;
        bool called = false;
        GoogleSheetHelper::GetConfig<Row>(
            "doc", "7", [&](std::vector<Row>) { called = true; }, tsvCache, jsonCache);
        auto start = std::chrono::steady_clock::now();
        // The rows callback is not called on failure, so the logged error is the only sign to wait
        // for.
        ASSERT_TRUE(PumpUntil([&] { return logs.Contains(engine::LogLevel::Error, "failed"); }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400))
            << "no time limit";
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.reason));
        EXPECT_FALSE(called) << "a failure must not look like data";
        EXPECT_EQ(ReadFile(tsvCache), "name\tprice\nhat\t5") << "the cache was overwritten";
        EXPECT_EQ(ReadFile(jsonCache), R"([{"name":"hat","price":"5"}])");
    }
}

TEST_F(SheetImportTest, UnreachableAddressAndResetInFlight) {
    // A port nobody listens on: the failure comes back as a result, not a hang.
    int port;
    {
        // The probe server only finds a free port. Its destructor closes the socket at the end of
        // this block, before the port is used.
        LoopbackHttpServer probe({200, ""}, std::chrono::milliseconds(1));
        port = std::stoi(probe.Url().substr(17));
    }
    std::optional<WebTextResult> got;
    Framework::WebTextRequest::Start(
        "http://127.0.0.1:" + std::to_string(port) + "/", [&](const WebTextResult& r) { got = r; }, 1000);
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_FALSE(got->error.empty());

    // Only http and https are fetched.
    got.reset();
    Framework::WebTextRequest::Start(
        "file:///etc/hostname", [&](const WebTextResult& r) { got = r; }, 1000);
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->ok);
    EXPECT_TRUE(got->text.empty());

    // A result that arrives after a world reset is dropped.
    LoopbackHttpServer slow({200, "x", 200});
    bool called = false;
    Framework::WebTextRequest::Start(
        slow.Url(), [&](const WebTextResult&) { called = true; }, 2000);
    engine::World::Get().Reset();
    // Waiting for the count to reach zero makes sure the request has really ended. The extra
    // frames then give a queued delivery every chance to run before the check.
    PumpUntil([] { return Framework::WebTextRequest::InFlight() == 0; });
    for (int i = 0; i < 5; ++i) engine::World::Get().Frame(1.0 / 60.0);
    EXPECT_FALSE(called);
}
