#include "platform/sdk/AppServices.h"

#include "engine/base/StaticReset.h"
#include "engine/core/World.h"
#include "platform/device/Device.h"

namespace platform {
namespace {

struct State {
    AppServiceStandIns standIns;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<NotificationService> notifications;

    State() : standIns{ConsentStandIn{}, ReviewStandIn{}, NotificationStandIn{&Device::StandIns().notices}} {}
};

// The state is built on first use, so callers do not depend on the initialization order of globals
// in other source files.
State& S() {
    static State state;
    return state;
}

const engine::FrameHookRegistrar kDeliverHook(engine::Phase::Input, -900, "app services", [] {
    auto& s = S().standIns;
    s.consent.Deliver();
    s.review.Deliver();
    s.notifications.Deliver(Device::Clock().Now());
});

const engine::StaticResetRegistrar kReset([] { AppServices::ResetAll(); });

}  // namespace

ConsentService& AppServices::Consent() {
    return S().consent ? *S().consent : S().standIns.consent;
}
ReviewService& AppServices::Review() {
    return S().review ? *S().review : S().standIns.review;
}
NotificationService& AppServices::Notifications() {
    return S().notifications ? *S().notifications : S().standIns.notifications;
}

AppServiceStandIns& AppServices::StandIns() {
    return S().standIns;
}

void AppServices::SetConsent(std::unique_ptr<ConsentService> impl) {
    S().consent = std::move(impl);
}
void AppServices::SetReview(std::unique_ptr<ReviewService> impl) {
    S().review = std::move(impl);
}
void AppServices::SetNotifications(std::unique_ptr<NotificationService> impl) {
    S().notifications = std::move(impl);
}

void AppServices::ResetAll() {
    auto& s = S();
    s.consent.reset();
    s.review.reset();
    s.notifications.reset();
    s.standIns.consent.Reset();
    s.standIns.review.Reset();
    s.standIns.notifications.Reset();
}

}  // namespace platform
