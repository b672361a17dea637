/*
 * Turns a spreadsheet tab into JSON text in two halves. The download half builds the export
 * address and passes the request to WebTextRequest, whose result comes back through a callback.
 * The conversion half is plain text work: ParseTSV makes one key/value table per line, and
 * ConvertToJson writes those tables out with both sides escaped. The document address and the time
 * limit are the shared state; both are read when a request is made and return to their defaults on
 * a static reset.
 */
#include "game/framework/web/GoogleSheetHelper.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "engine/base/StaticReset.h"

namespace Framework {

namespace {
// The setting lives inside a function, so it is built at first use and is ready even for code that
// runs during static initialisation.
std::string& Address() {
    static std::string address = GoogleSheetHelper::kDefaultDocumentAddress;
    return address;
}
int& TimeLimit() {
    static int ms = WebTextRequest::kDefaultTimeLimitMs;
    return ms;
}
engine::StaticResetRegistrar resetSettings([] {
    Address() = GoogleSheetHelper::kDefaultDocumentAddress;
    TimeLimit() = WebTextRequest::kDefaultTimeLimitMs;
});

// Keeps the characters a URL allows unescaped and writes every other byte as % and two hex digits:
// "a b/c" becomes "a%20b%2Fc". The loop variable is unsigned so that a UTF-8 byte such as 0xC3
// formats as %C3 and not as a sign-extended number.
std::string UrlEscape(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Cuts at line ends or at tabs, depending on `lines`. The pieces are views into `text`, which must
// outlive them. There is always one piece more than there are separators: "a\r\nb\n" gives "a",
// "b" and "", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, bool lines) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lines && (text[i] == '\r' || text[i] == '\n')) {
            out.push_back(text.substr(start, i - start));
            // Steps over the second half of "\r\n"; otherwise the pair would count as two line
            // ends and add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        } else if (!lines && text[i] == '\t') {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(text.substr(start));
    return out;
}
}  // namespace

const std::string& GoogleSheetHelper::DocumentAddress() {
    return Address();
}
void GoogleSheetHelper::SetDocumentAddress(std::string address) {
    Address() = std::move(address);
}
int GoogleSheetHelper::TimeLimitMs() {
    return TimeLimit();
}
void GoogleSheetHelper::SetTimeLimitMs(int ms) {
    // Zero or a negative value selects the default, so the stored limit is always positive.
    TimeLimit() = ms > 0 ? ms : WebTextRequest::kDefaultTimeLimitMs;
}

std::string GoogleSheetHelper::GetSheetUrl(std::string_view sheetId, std::string_view gridId) {
    return Address() + UrlEscape(sheetId) + "/export?gid=" + UrlEscape(gridId) + "&format=tsv";
}

void GoogleSheetHelper::GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                                        std::function<void(const WebTextResult&)> callback) {
    LoadTextFromWeb(GetSheetUrl(sheetId, gridId), std::move(callback));
}

void GoogleSheetHelper::LoadTextFromWeb(const std::string& url,
                                        std::function<void(const WebTextResult&)> callBack) {
    WebTextRequest::Start(
        url,
        [url, callBack = std::move(callBack)](const WebTextResult& r) {
            if (!r.ok) engine::Log::Error("GoogleSheetHelper: download of " + url + " failed: " + r.error);
            if (callBack) callBack(r);
        },
        TimeLimit());
}

std::vector<GoogleSheetHelper::Table> GoogleSheetHelper::ParseTSV(std::string_view tsvText) {
    auto lines = Split(tsvText, true);
    std::vector<Table> tables;
    if (lines.empty()) return tables;
    auto header = Split(lines[0], false);
    // Marks the columns that count. With the header "id, name, id" the third entry turns false,
    // and its cells are skipped in every row.
    std::vector<bool> used(header.size(), true);
    std::set<std::string_view> seen;
    for (std::size_t k = 0; k < header.size(); ++k) {
        if (!seen.insert(header[k]).second) {
            used[k] = false;
            engine::Log::Warn("GoogleSheetHelper: the key \"" + std::string(header[k]) +
                              "\" repeats in the header; its first column is used");
        }
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto cells = Split(lines[i], false);
        Table t;
        // Cells beyond the header are dropped and missing ones add no entry. With the keys id and
        // name, the row "7" followed by a tab gives just id = 7.
        for (std::size_t k = 0; k < header.size(); ++k)
            if (used[k] && k < cells.size() && !cells[k].empty()) t.emplace_back(header[k], cells[k]);
        tables.push_back(std::move(t));
    }
    return tables;
}

std::string GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    return ConvertToJson(ParseTSV(tsvText));
}

// Writes tables and entries in their given order: one table with id = 7 and one empty table give
// [{"id":"7"},{}]. No tables give [].
std::string GoogleSheetHelper::ConvertToJson(const std::vector<Table>& data) {
    std::string out = "[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i) out += ",";
        out += "{";
        for (std::size_t k = 0; k < data[i].size(); ++k) {
            if (k) out += ",";
            out += "\"" + EscapeString(data[i][k].first) + "\":\"" + EscapeString(data[i][k].second) + "\"";
        }
        out += "}";
    }
    return out + "]";
}

std::string GoogleSheetHelper::EscapeString(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (char ch : str) {
        // Made unsigned so that bytes from 0x80 up, which belong to UTF-8 sequences, do not turn
        // negative and fall under the control-character test below.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

bool GoogleSheetHelper::TryWriteTextToFile(const std::string& path, std::string_view text) {
    if (path.empty()) return true;
    // Binary mode keeps the line ends as they came; truncation removes the rest of a longer
    // earlier file.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open leaves the stream in a failed state, so this one test covers both opening and
    // writing.
    if (!f) {
        engine::Log::Error("GoogleSheetHelper: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace Framework
