/*
 * Runs the in-app review as a coroutine that asks a review manager for a flow, waits for the
 * answer, launches the flow and waits again. The callbacks only fill a heap record, and the
 * routine polls that record, so the steps after each wait run in the routine itself. An error at
 * either step is logged and ends in the store page.
 */
#include "game/services/ReviewClient.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "platform/device/Device.h"
#include "platform/sdk/AppServices.h"

ENGINE_REGISTER_COMPONENT(ReviewClient)

void ReviewClient::StartRequestReview() {
    // Counts calls, not completed reviews, so a request that ends on the store page is included.
    ++_requests;
    engine::StartTask(this, RequestReview());
}

void ReviewClient::OpenStorePage() {
    platform::Device::Intents().OpenUrl(std::string(platform::IntentService::kStorePagePrefix) +
                                        platform::Device::App().ApplicationId());
}

engine::Task ReviewClient::RequestReview() {
    // The answers land in this shared record, so a callback arriving after the routine (or this
    // component) is gone writes nowhere that matters.
    struct Answer {
        bool done = false;
        platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
        platform::PlayReviewInfo info;
    };
    auto request = std::make_shared<Answer>();
    reviewManager = platform::AppServices::Review().CreateManager();
    // The local copy keeps this manager alive across both waits, whatever the member holds by
    // then.
    std::shared_ptr<platform::ReviewManager> manager = reviewManager;
    manager->RequestReviewFlow([request](platform::ReviewErrorCode code, platform::PlayReviewInfo info) {
        request->done = true;
        request->code = code;
        request->info = info;
    });
    co_await engine::WaitUntil(this, [request] { return request->done; });
    if (request->code != platform::ReviewErrorCode::NoError) {
        engine::Log::Errorf("Review flow request failed: {}; opening the store page", platform::ToString(request->code));
        OpenStorePage();
        co_return;
    }
    playReviewInfo = request->info;
    // The launch needs a fresh record: `done` in the first one is already true and would end the
    // second wait at once.
    auto launch = std::make_shared<Answer>();
    manager->LaunchReviewFlow(request->info, [launch](platform::ReviewErrorCode code) {
        launch->done = true;
        launch->code = code;
    });
    co_await engine::WaitUntil(this, [launch] { return launch->done; });
    playReviewInfo.reset();
    if (launch->code != platform::ReviewErrorCode::NoError) {
        engine::Log::Errorf("Review flow launch failed: {}; opening the store page", platform::ToString(launch->code));
        OpenStorePage();
        co_return;
    }
    co_await engine::NextFrame(this);
}
