/*
 * Holds the consent decision of the run and shapes ad requests by it. Decide stores the status and
 * raises OnDecided, which runs the functions queued by WhenDecided. NewAdRequest reads the state
 * at the moment of the call.
 */
#include "game/services/consent/ConsentGate.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"

namespace {
bool decided = false;
platform::ConsentStatus decidedStatus = platform::ConsentStatus::Unknown;
const engine::StaticResetRegistrar resetGate([] {
    decided = false;
    decidedStatus = platform::ConsentStatus::Unknown;
    ConsentGate::OnDecided.Clear();
});
}  // namespace

engine::Event<> ConsentGate::OnDecided;

bool ConsentGate::IsDecided() {
    return decided;
}

platform::ConsentStatus ConsentGate::DecidedStatus() {
    return decidedStatus;
}

void ConsentGate::Decide(platform::ConsentStatus status, const std::string& reason) {
    // The first decision stands; later ones are ignored.
    if (decided) return;
    // Both values are set before the event, because listeners may read them.
    decided = true;
    decidedStatus = status;
    engine::Log::Infof("Consent decided ({}): {}; {} ads may be requested", platform::ToString(status),
                       reason, HasPersonalizedConsent() ? "personalised" : "non-personalised");
    OnDecided.Raise();
}

bool ConsentGate::HasPersonalizedConsent() {
    return decided && (decidedStatus == platform::ConsentStatus::Obtained ||
                       decidedStatus == platform::ConsentStatus::NotRequired);
}

platform::AdRequest ConsentGate::NewAdRequest() {
    platform::AdRequest request;
    // Before a decision, requests also carry the non-personalised flag.
    if (!HasPersonalizedConsent()) request.Extras["npa"] = "1";
    return request;
}

void ConsentGate::WhenDecided(const engine::Object* owner, std::function<void()> fn) {
    if (!fn) return;
    if (decided) {
        fn();
        return;
    }
    // Add returns the token only after the lambda is built, so the lambda reaches it through
    // shared storage to remove itself.
    auto token = std::make_shared<engine::EventToken>(0);
    *token = OnDecided.Add(
        [token, fn = std::move(fn)] {
            OnDecided.Remove(*token);
            fn();
        },
        owner);
}
