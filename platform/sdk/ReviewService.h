#pragma once
// Google Play's in-app review: a review manager is created per request; it requests a review
// flow (handing out a ticket) and launches the flow with that ticket. Each step reports an error
// code (NoError on success) later, on the main thread.

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

enum class ReviewErrorCode : int {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3,
    InvalidRequest = 4,
};

std::string_view ToString(ReviewErrorCode e);

struct PlayReviewInfo {
    int id = 0;
};

class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, PlayReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const PlayReviewInfo& info, std::function<void(ReviewErrorCode)> done) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
};

}  // namespace platform
