#pragma once
// platform::AppServices: the registry of the app's own vendor services beside the ads: the
// consent form, the in-app review and local notifications. As with platform::Device, game code
// reaches each service through its accessor, the deterministic stand-in is active unless a test
// installs another implementation, and ResetAll (run by World::Reset through engine::StaticReset)
// restores the stand-ins and clears their recorders.
//
// Once per frame (at the start of input) the stand-ins deliver their due answers and the notification
// stand-in displays what the device clock has reached.

#include <memory>

#include "platform/sdk/ConsentStandIn.h"
#include "platform/sdk/NotificationStandIn.h"
#include "platform/sdk/ReviewStandIn.h"

namespace platform {

struct AppServiceStandIns {
    ConsentStandIn consent;
    ReviewStandIn review;
    NotificationStandIn notifications;
};

class AppServices {
public:
    static ConsentService& Consent();
    static ReviewService& Review();
    static NotificationService& Notifications();

    static AppServiceStandIns& StandIns();

    static void SetConsent(std::unique_ptr<ConsentService> impl);
    static void SetReview(std::unique_ptr<ReviewService> impl);
    static void SetNotifications(std::unique_ptr<NotificationService> impl);
    static void ResetAll();
};

}  // namespace platform
