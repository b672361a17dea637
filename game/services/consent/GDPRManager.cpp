/*
 * Runs the consent flow as a chain of service callbacks, where each step either starts the next
 * request or closes the flow through ConsentGate::Decide. The update leads to a form load, a
 * loaded form is shown or settles the decision, and a clean dismissal goes back to the load. The
 * status is read again from the service at each step, so it reflects what the previous one
 * changed. If the component is destroyed midway, the chain stops and decides nothing more.
 */
#include "game/services/consent/GDPRManager.h"

#include "engine/base/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/consent/ConsentGate.h"
#include "platform/sdk/AppServices.h"

ENGINE_REGISTER_COMPONENT(GDPRManager)

namespace {
platform::ConsentService& Consent() {
    return platform::AppServices::Consent();
}
}  // namespace

// The callbacks of the consent service arrive on the main thread; each is dropped once this
// component is gone (the Ref check).
void GDPRManager::Start() {
    platform::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    engine::Ref<GDPRManager> self(this);
    Consent().RequestConsentInfoUpdate(parameters, [self](const std::string& error) {
        if (GDPRManager* m = self.Get()) m->OnConsentInfoUpdated(error);
    });
}

void GDPRManager::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        engine::Log::Errorf("Consent information update failed: {}", error);
        ConsentGate::Decide(Consent().Status(), "the consent information could not be updated");
        return;
    }
    if (Consent().IsConsentFormAvailable()) {
        LoadForm();
        return;
    }
    ConsentGate::Decide(Consent().Status(), "no consent form to show");
}

void GDPRManager::LoadForm() {
    engine::Ref<GDPRManager> self(this);
    Consent().LoadForm([self](std::optional<platform::ConsentForm> form, const std::string& error) {
        if (GDPRManager* m = self.Get()) m->OnFormLoaded(form, error);
    });
}

void GDPRManager::OnFormLoaded(std::optional<platform::ConsentForm> form, const std::string& error) {
    // A load can also end with no error text and no form; both count as failure, and the log then
    // says "no form".
    if (!error.empty() || !form) {
        engine::Log::Errorf("Consent form failed to load: {}", error.empty() ? "no form" : error);
        ConsentGate::Decide(Consent().Status(), "the consent form could not be loaded");
        return;
    }
    // Stored before showing, because ShowForm is given the member and not the parameter, which
    // ends with this call.
    _consentForm = form;
    if (Consent().Status() == platform::ConsentStatus::Required) {
        engine::Ref<GDPRManager> self(this);
        Consent().ShowForm(*_consentForm, [self](const std::string& dismissError) {
            if (GDPRManager* m = self.Get()) m->OnFormDismissed(dismissError);
        });
        return;
    }
    ConsentGate::Decide(Consent().Status(), "consent answered");
}

void GDPRManager::OnFormDismissed(const std::string& error) {
    if (!error.empty()) {
        engine::Log::Errorf("Consent form failed: {}", error);
        ConsentGate::Decide(Consent().Status(), "the consent form failed");
        return;
    }
    // A dismissal decides nothing itself: OnFormLoaded does so after this load, once the status is
    // no longer Required.
    LoadForm();
}
