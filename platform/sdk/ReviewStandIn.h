#pragma once
// The review stand-in: each request's two answers come one frame after the call, from a script
// of outcomes consumed in order (NoError once the script is used up), and every call is recorded.
// A manager answers only while it lives; one destroyed with a call pending never answers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Stamp.h"
#include "platform/sdk/ReviewService.h"

namespace platform {

struct ReviewCall {
    std::string name;  // "CreateManager", "RequestReviewFlow", "LaunchReviewFlow"
    int ticket = 0;    // the ticket launched
    Stamp at;
};

class ReviewStandIn : public ReviewService {
public:
    std::unique_ptr<ReviewManager> CreateManager() override;

    void ScriptRequests(std::vector<ReviewErrorCode> outcomes) { _requestOutcomes = std::move(outcomes); }
    void ScriptLaunches(std::vector<ReviewErrorCode> outcomes) { _launchOutcomes = std::move(outcomes); }
    const std::vector<ReviewCall>& Calls() const { return _calls; }
    std::vector<std::string> CallNames() const;
    // Review flows launched successfully (the review card was shown to the player).
    int ReviewsShown() const { return _shown; }

    void Deliver();
    void Reset();

private:
    friend class ReviewManagerStandIn;
    struct Pending {
        int dueFrame;
        std::weak_ptr<bool> alive;
        std::function<void()> fn;
    };
    void Later(std::weak_ptr<bool> alive, std::function<void()> fn);
    ReviewErrorCode NextRequest();
    ReviewErrorCode NextLaunch();

    std::vector<ReviewErrorCode> _requestOutcomes, _launchOutcomes;
    std::size_t _requests = 0, _launches = 0;
    int _nextTicket = 1;
    int _shown = 0;
    std::vector<ReviewCall> _calls;
    std::vector<Pending> _pending;
};

}  // namespace platform
