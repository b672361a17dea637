#pragma once
// ConsentGate: the one place the ad layer asks whether the user's consent has been decided for
// this run. No ad SDK is initialised and no ad is requested before it is decided; GDPRManager
// decides it once the consent outcome is known (consent obtained, not required, or an error that
// leaves nothing more to wait for). A run without a GDPRManager keeps the gate closed, so a scene
// that forgets the consent manager shows no ads rather than ads without consent.
//
//     ConsentGate::WhenDecided(this, [this] { InitializeSdk(); });   // the ad layer's initialise
//
// Ads are personalised only with consent obtained, or where none is needed (NotRequired). Every
// other outcome (the form failed to load or to show, the update failed, undecided) leaves the
// requests non-personalised: each AdMob request is made from NewAdRequest(), and the MAX layer
// declares HasPersonalizedConsent() to its SDK before starting it.
//
// Reset with the world (engine::StaticReset).

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/sdk/AdMobService.h"
#include "platform/sdk/ConsentService.h"

class ConsentGate {
public:
    static bool IsDecided();
    // The consent status when the gate was decided (Unknown after an error).
    static platform::ConsentStatus DecidedStatus();
    // Opens the gate (only the first call counts) and raises OnDecided.
    static void Decide(platform::ConsentStatus status, const std::string& reason);
    // Whether the decision allows personalised ads (false while undecided).
    static bool HasPersonalizedConsent();
    // An empty ad request carrying the decision: the non-personalised extra unless allowed.
    static platform::AdRequest NewAdRequest();
    // Runs `fn` at once when decided, else once when it is (dropped if `owner` is destroyed).
    static void WhenDecided(const engine::Object* owner, std::function<void()> fn);

    static engine::Event<> OnDecided;
};
