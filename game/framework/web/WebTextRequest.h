#pragma once
// Framework::WebTextRequest: downloads a text resource off the frame loop and hands the result to
// the main thread. The transfer runs on its own worker thread with libcurl under a time limit
// (connection and transfer together); its result is posted to the engine's main-thread
// dispatcher, so `done` runs in the dispatcher phase of a later frame, never on the worker.
//
// Only http and https are allowed (redirects too, at most 5), TLS peers are verified, and a
// response above kMaxBytes is cut off as a failure. A result is ok only for a completed transfer
// with an HTTP status of 2xx; otherwise `error` says why (curl's message, or "HTTP <status>").
// World::Reset drops the results of downloads still in flight (their `done` never runs).

#include <cstddef>
#include <functional>
#include <string>

namespace Framework {

struct WebTextResult {
    bool ok = false;
    long status = 0;    // HTTP status, 0 when no response came
    std::string text;   // the response body (what arrived, also on failure)
    std::string error;  // empty when ok
};

class WebTextRequest {
public:
    static constexpr int kDefaultTimeLimitMs = 15000;
    static constexpr std::size_t kMaxBytes = 16u << 20;

    using Done = std::function<void(const WebTextResult&)>;
    static void Start(std::string url, Done done, int timeLimitMs = kDefaultTimeLimitMs);
    // Downloads whose worker has not finished yet.
    static int InFlight();
};

}  // namespace Framework
