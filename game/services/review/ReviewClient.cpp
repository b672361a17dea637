#include "game/services/review/ReviewClient.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "platform/device/Device.h"
#include "platform/sdk/AppServices.h"

ENGINE_REGISTER_COMPONENT(ReviewClient)

void ReviewClient::StartRequestReview() {
    ++_requests;
    engine::StartTask(this, RequestReview());
}

void ReviewClient::OpenStorePage() {
    platform::Device::Intents().OpenUrl(std::string(platform::IntentService::kStorePagePrefix) +
                                        platform::Device::App().ApplicationId());
}

namespace {
struct ReviewAnswer {
    bool done = false;
    platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
    platform::PlayReviewInfo info;
};
}  // namespace

engine::Task ReviewClient::RequestReview() {
    // The answers land in shared records, so a callback arriving after the routine (or this
    // component) is gone writes nowhere that matters.
    auto request = std::make_shared<ReviewAnswer>();
    reviewManager = platform::AppServices::Review().CreateManager();
    std::shared_ptr<platform::ReviewManager> manager = reviewManager;
    manager->RequestReviewFlow([request](platform::ReviewErrorCode code, platform::PlayReviewInfo info) {
        request->done = true;
        request->code = code;
        request->info = info;
    });
    // The wait conditions capture plain pointers: the records live in this routine's frame, and
    // GCC 12 destroys the temporaries of a co_await operand twice, which an owning capture (a
    // shared_ptr) would not survive.
    const ReviewAnswer* requested = request.get();
    co_await engine::WaitUntil(this, [requested] { return requested->done; });
    if (request->code != platform::ReviewErrorCode::NoError) {
        engine::Log::Errorf("Review flow request failed: {}; opening the store page",
                            platform::ToString(request->code));
        OpenStorePage();
        co_return;
    }
    const platform::PlayReviewInfo ticket = request->info;
    playReviewInfo = ticket;
    auto launch = std::make_shared<ReviewAnswer>();
    manager->LaunchReviewFlow(ticket, [launch](platform::ReviewErrorCode code) {
        launch->done = true;
        launch->code = code;
    });
    const ReviewAnswer* launched = launch.get();
    co_await engine::WaitUntil(this, [launched] { return launched->done; });
    playReviewInfo.reset();
    if (launch->code != platform::ReviewErrorCode::NoError) {
        engine::Log::Errorf("Review flow launch failed: {}; opening the store page",
                            platform::ToString(launch->code));
        OpenStorePage();
        co_return;
    }
    co_await engine::NextFrame(this);
}
