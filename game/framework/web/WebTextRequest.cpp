#include "game/framework/web/WebTextRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/StaticReset.h"
#include "engine/time/Dispatcher.h"

namespace Framework {

namespace {

std::atomic<int> inFlight{0};
std::atomic<std::uint64_t> generation{0};
engine::StaticResetRegistrar dropInFlight([] { ++generation; });

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string text;
    bool overflow = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    if (sink->text.size() + n > WebTextRequest::kMaxBytes) {
        sink->overflow = true;
        return 0;  // aborts the transfer
    }
    sink->text.append(data, n);
    return n;
}

WebTextResult Fetch(const std::string& url, int timeLimitMs) {
    WebTextResult r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "could not start a transfer";
        return r;
    }
    Sink sink;
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimitMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeLimitMs));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    r.text = std::move(sink.text);
    if (sink.overflow) {
        r.error = "response larger than " + std::to_string(WebTextRequest::kMaxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = message[0] ? message : curl_easy_strerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT)
            r.error = "timed out after " + std::to_string(timeLimitMs) + " ms";
    } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

}  // namespace

void WebTextRequest::Start(std::string url, Done done, int timeLimitMs) {
    GlobalInit();
    std::uint64_t gen = generation.load();
    ++inFlight;
    std::thread([url = std::move(url), done = std::move(done), timeLimitMs, gen]() mutable {
        WebTextResult result = Fetch(url, timeLimitMs);
        engine::Dispatcher::Post([done = std::move(done), result = std::move(result), gen] {
            if (gen == generation.load() && done) done(result);
        });
        --inFlight;
    }).detach();
}

int WebTextRequest::InFlight() {
    return inFlight.load();
}

}  // namespace Framework
