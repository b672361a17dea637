/*
 * Runs each download on a detached worker and brings its result back to the main thread. Start
 * notes the current generation and launches the worker, Fetch performs the blocking transfer, and
 * the dispatcher then calls `done` if the generation is still the same. Workers share the lazily
 * opened curl function table and two atomic counters; the rest of a request's data belongs to that
 * request.
 */
#include "game/framework/web/WebTextRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/SharedLibrary.h"
#include "engine/base/StaticReset.h"
#include "engine/time/Dispatcher.h"

namespace Framework {

namespace {

std::atomic<int> inFlight{0};
// Raised by a static reset. A request carries the value from its start, so a result from before
// the reset no longer matches and is dropped.
std::atomic<std::uint64_t> generation{0};
engine::StaticResetRegistrar dropInFlight([] { ++generation; });

// libcurl is opened at the first transfer rather than linked: it links some thirty libraries
// (TLS, LDAP, Kerberos, SSH...) that every start of the game would load and bind otherwise, and
// the game itself never fetches.
struct Curl {
    // The pointer types come from curl's own header, so calls are checked against the real
    // signatures although the functions are bound by name at run time.
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    bool ok = false;
    std::string error;
};

// Opened and initialised once, on the first request's thread.
const Curl& Api() {
    // Initialisation of a local static is thread-safe: when several first requests race, one does
    // the work and the others wait for it. That also keeps the global init to one call, made
    // before any transfer begins.
    static const Curl api = [] {
        // Static, so the library object lives on as long as the function pointers taken from it
        // are in use.
        static engine::SharedLibrary lib({"libcurl.so.4", "libcurl.so"});
        Curl c;
        c.ok = lib.Bind(c.global_init, "curl_global_init") && lib.Bind(c.easy_init, "curl_easy_init") &&
               lib.Bind(c.easy_setopt, "curl_easy_setopt") && lib.Bind(c.easy_perform, "curl_easy_perform") &&
               lib.Bind(c.easy_getinfo, "curl_easy_getinfo") &&
               lib.Bind(c.easy_cleanup, "curl_easy_cleanup") &&
               lib.Bind(c.easy_strerror, "curl_easy_strerror");
        if (!c.ok)
            c.error = "libcurl is not available (" + lib.Error() + ")";
        else
            c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return api;
}

struct Sink {
    std::string text;
    bool overflow = false;
};

// Called by curl for each chunk received. The size is tested before appending, so the text never
// grows past kMaxBytes; a body of exactly that size still passes.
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
    const Curl& api = Api();
    if (!api.ok) {
        r.error = api.error;
        return r;
    }
    CURL* curl = api.easy_init();
    if (!curl) {
        r.error = "could not start a transfer";
        return r;
    }
    Sink sink;
    char message[CURL_ERROR_SIZE] = {};
    api.easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimitMs));
    api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeLimitMs));
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    api.easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    api.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    api.easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode code = api.easy_perform(curl);
    // The status has to be read before the cleanup, which frees the handle.
    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    api.easy_cleanup(curl);
    r.text = std::move(sink.text);
    // Tested first because refusing a chunk also makes curl report a write error, which would hide
    // the real reason.
    if (sink.overflow) {
        r.error = "response larger than " + std::to_string(WebTextRequest::kMaxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // Curl may leave the message buffer empty; the general text for the code stands in then.
        r.error = message[0] ? message : api.easy_strerror(code);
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
    // Taken on the calling thread, before the worker exists, so a reset right after Start already
    // invalidates this request.
    std::uint64_t gen = generation.load();
    ++inFlight;
    std::thread([url = std::move(url), done = std::move(done), timeLimitMs, gen]() mutable {
        WebTextResult result = Fetch(url, timeLimitMs);
        engine::Dispatcher::Post([done = std::move(done), result = std::move(result), gen] {
            // Compared when the posted call runs, not when it is posted, so a reset while the
            // result waits in the queue counts too.
            if (gen == generation.load() && done) done(result);
        });
        // Lowered after posting: once the count is 0 the results have been handed to the
        // dispatcher, though their `done` may still be waiting.
        --inFlight;
    }).detach();
}

int WebTextRequest::InFlight() {
    return inFlight.load();
}

}  // namespace Framework
