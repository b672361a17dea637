#pragma once
// ReviewClient: the in-app review of the rate popup. StartRequestReview starts the review routine
// (request the review flow, then launch it; on an error open the store page) and returns at once.
// The review service is reached through the platform layer when its stand-in is wired in; until
// then the routine goes straight to the store page, as a failed request would.

#include "engine/core/Component.h"
#include "engine/task/Task.h"

class ReviewClient : public engine::Component {
    ENGINE_COMPONENT(ReviewClient, "ReviewClient")
public:
    void StartRequestReview();
    int RequestCount() const { return _requests; }

private:
    engine::Task RequestReview();
    int _requests = 0;
};
