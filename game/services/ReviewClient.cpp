#include "game/services/ReviewClient.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "platform/device/Device.h"

ENGINE_REGISTER_COMPONENT(ReviewClient)

void ReviewClient::StartRequestReview() {
    ++_requests;
    engine::StartTask(this, RequestReview());
}

engine::Task ReviewClient::RequestReview() {
    co_await engine::NextFrame(this);
    // No review flow can be had yet: open the store page as the error path does.
    platform::Device::Intents().OpenUrl("market://details?id=" + platform::Device::App().ApplicationId());
}
