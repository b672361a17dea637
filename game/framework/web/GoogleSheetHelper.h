#pragma once
// Framework::GoogleSheetHelper: imports a spreadsheet tab as a list of records through the tab's
// tab-separated export.
//
// The export address is DocumentAddress() + sheetId + "/export?gid=" + gridId + "&format=tsv";
// the ids are URL-escaped, so an id cannot reach another path or query. The document address is a
// setting (SetDocumentAddress; the spreadsheet service's by default).
//
// Downloads run off the frame loop with a time limit (WebTextRequest); callbacks run on the main
// thread. A failed download is logged as an error, leaves both cache files as they were and does
// not call the data callback: stale data stays usable and an error page never becomes a config.
//
// TSV to JSON: lines split at "\r\n", "\r" or "\n" (empty lines kept, so a trailing newline
// yields a last, empty object); cells at tabs; the first line holds the keys. Each later line is
// one object with, in key order, every non-empty cell under its key; a short line has nothing in
// its missing columns. A key that repeats in the header keeps its first column (the later
// columns of that key are ignored, with a warning). Output is compact, every value a string,
// keys and values escaped as JSON strings.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/JsonRecord.h"
#include "game/framework/web/WebTextRequest.h"
#include "game/framework/web/Wrapper.h"

namespace Framework {

struct GoogleSheetHelper {
    static constexpr const char* kDefaultDocumentAddress = "https://docs.google.com/spreadsheets/d/";
    using Table = std::vector<std::pair<std::string, std::string>>;

    static const std::string& DocumentAddress();
    static void SetDocumentAddress(std::string address);
    static int TimeLimitMs();
    static void SetTimeLimitMs(int ms);

    static std::string GetSheetUrl(std::string_view sheetId, std::string_view gridId);

    // Fetches the tab; on success writes the raw text to tsvCachePath and the JSON to
    // jsonCachePath, then calls callback (if any) with the records read from the JSON.
    template <class T>
    static void GetConfig(const std::string& sheetId, const std::string& gridId,
                          std::function<void(std::vector<T>)> callback, std::string tsvCachePath,
                          std::string jsonCachePath) {
        GetSheetTSVText(sheetId, gridId,
                        [callback = std::move(callback), tsvCachePath = std::move(tsvCachePath),
                         jsonCachePath = std::move(jsonCachePath)](const WebTextResult& r) {
                            if (!r.ok) return;  // logged by LoadTextFromWeb; caches kept
                            TryWriteTextToFile(tsvCachePath, r.text);
                            std::string json = ConvertTSVTextToJsonListObject(r.text);
                            TryWriteTextToFile(jsonCachePath, json);
                            if (callback) callback(DeserializeJsonToList<T>(json));
                        });
    }
    static void GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                                std::function<void(const WebTextResult&)> callback);
    // Downloads asynchronously; callBack runs on the main thread with the result. A failure is
    // also logged at error level with the address and the reason.
    static void LoadTextFromWeb(const std::string& url, std::function<void(const WebTextResult&)> callBack);

    static std::vector<Table> ParseTSV(std::string_view tsvText);
    static std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);
    static std::string ConvertToJson(const std::vector<Table>& data);
    // Full JSON string escaping: quote, backslash, and control characters (\b \f \n \r \t, the
    // rest as \u00XX). Other characters pass as they are (UTF-8 stays raw).
    static std::string EscapeString(std::string_view str);
    static std::string WrapArray(std::string_view json) { return "{\"Items\":" + std::string(json) + "}"; }
    // The records of a JSON array; an array the records cannot be read from logs an error and
    // gives an empty list.
    template <class T>
    static std::vector<T> DeserializeJsonToList(std::string_view json) {
        Wrapper<T> wrapper;
        auto r = engine::JsonRecord::ReadItems(WrapArray(json), wrapper.Items);
        if (!r) {
            engine::Log::Error("GoogleSheetHelper: cannot read the records: " + r.error);
            return {};
        }
        return std::vector<T>(wrapper.Items);
    }
    // Nothing for an empty path; else the file's whole content becomes the text. False (logged)
    // when the file cannot be written.
    static bool TryWriteTextToFile(const std::string& path, std::string_view text);
};

}  // namespace Framework
