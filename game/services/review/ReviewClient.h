#pragma once
// ReviewClient: the in-app review of the rate popup. StartRequestReview starts one review routine
// on this object and returns at once; each request is independent:
// 1. a new review manager requests a review flow; on an error the store page
//    ("market://details?id=" + application id) opens instead and the routine ends;
// 2. the returned ticket launches the flow and is dropped when it is done; on an error the store
//    page opens; otherwise the routine waits one frame and ends.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "platform/sdk/ReviewService.h"

class ReviewClient : public engine::Component {
    ENGINE_COMPONENT(ReviewClient, "ReviewClient")
public:
    // The manager of the latest request; every routine keeps its own alive until it ends, so
    // overlapping requests stay independent.
    std::shared_ptr<platform::ReviewManager> reviewManager;
    std::optional<platform::PlayReviewInfo> playReviewInfo;

    void StartRequestReview();
    int RequestCount() const { return _requests; }

private:
    engine::Task RequestReview();
    void OpenStorePage();
    int _requests = 0;
};
