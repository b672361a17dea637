#include "platform/sdk/ReviewStandIn.h"

#include "engine/time/Time.h"

namespace platform {

std::string_view ToString(ReviewErrorCode e) {
    switch (e) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
    }
    return "InvalidRequest";
}

class ReviewManagerStandIn : public ReviewManager {
public:
    explicit ReviewManagerStandIn(ReviewStandIn* owner) : _owner(owner) {}

    void RequestReviewFlow(std::function<void(ReviewErrorCode, PlayReviewInfo)> done) override {
        _owner->_calls.push_back({"RequestReviewFlow", 0, Stamp::Now()});
        const ReviewErrorCode code = _owner->NextRequest();
        // A ticket number is spent only on success. With outcomes ErrorRequestingFlow then
        // NoError, the first request hands out 0 and the second gets 1.
        const PlayReviewInfo info{code == ReviewErrorCode::NoError ? _owner->_nextTicket++ : 0};
        _owner->Later(_alive, [code, info, done = std::move(done)] {
            if (done) done(code, info);
        });
    }

    void LaunchReviewFlow(const PlayReviewInfo& info, std::function<void(ReviewErrorCode)> done) override {
        _owner->_calls.push_back({"LaunchReviewFlow", info.id, Stamp::Now()});
        // Ticket 0 is refused without using up a scripted launch outcome.
        ReviewErrorCode code = info.id == 0 ? ReviewErrorCode::InvalidRequest : _owner->NextLaunch();
        ReviewStandIn* owner = _owner;
        _owner->Later(_alive, [owner, code, done = std::move(done)] {
            // Counted on delivery, so a launch dropped because its manager is gone adds nothing.
            if (code == ReviewErrorCode::NoError) ++owner->_shown;
            if (done) done(code);
        });
    }

private:
    ReviewStandIn* _owner;
    // The manager is the sole owner of this flag; queued answers hold it weakly and expire with
    // the manager.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

std::unique_ptr<ReviewManager> ReviewStandIn::CreateManager() {
    _calls.push_back({"CreateManager", 0, Stamp::Now()});
    return std::make_unique<ReviewManagerStandIn>(this);
}

std::vector<std::string> ReviewStandIn::CallNames() const {
    std::vector<std::string> out;
    for (const auto& c : _calls) out.push_back(c.name);
    return out;
}

ReviewErrorCode ReviewStandIn::NextRequest() {
    // The count runs on past the script's end, and a new script does not restart it: one set after
    // two requests begins at its third entry.
    const std::size_t n = _requests++;
    return n < _requestOutcomes.size() ? _requestOutcomes[n] : ReviewErrorCode::NoError;
}

ReviewErrorCode ReviewStandIn::NextLaunch() {
    const std::size_t n = _launches++;
    return n < _launchOutcomes.size() ? _launchOutcomes[n] : ReviewErrorCode::NoError;
}

void ReviewStandIn::Later(std::weak_ptr<bool> alive, std::function<void()> fn) {
    _pending.push_back({engine::Time::frameCount() + 1, std::move(alive), std::move(fn)});
}

void ReviewStandIn::Deliver() {
    const int now = engine::Time::frameCount();
    // Due answers are moved out first because a callback may make a new request, and that
    // push_back could invalidate the loop's iterators.
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->dueFrame <= now) {
            if (!it->alive.expired()) due.push_back(std::move(it->fn));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

void ReviewStandIn::Reset() {
    _requestOutcomes.clear();
    _launchOutcomes.clear();
    _requests = _launches = 0;
    _nextTicket = 1;
    _shown = 0;
    _calls.clear();
    _pending.clear();
}

}  // namespace platform
