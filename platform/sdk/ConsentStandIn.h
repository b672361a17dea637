#pragma once
// The consent stand-in: answers one frame after each call from a script, and records every call.
//
// The default script is a device outside the consent region: the update succeeds, no form is
// available and the status is NotRequired. Tests (or a scenario) set a ConsentScript: an update
// error, a required form, load errors, and what each dismissal of a shown form leaves behind.
// Once `dismissals` is used up a shown form is answered with consent obtained.

#include <functional>
#include <string>
#include <vector>

#include "platform/device/Stamp.h"
#include "platform/sdk/ConsentService.h"

namespace platform {

struct ConsentDismissal {
    std::string error;  // non-empty: the form failed
    ConsentStatus statusAfter = ConsentStatus::Obtained;
};

struct ConsentScript {
    std::string updateError;  // non-empty: the update fails
    ConsentStatus statusAfterUpdate = ConsentStatus::NotRequired;
    bool formAvailable = false;
    std::vector<std::string> loadErrors;       // per load, in order; "" = loads
    std::vector<ConsentDismissal> dismissals;  // per shown form, in order
    bool playerAnswers = false;                // a shown form waits for AnswerShownForm
};

struct ConsentCall {
    std::string name;  // "RequestConsentInfoUpdate", "LoadForm", "ShowForm"
    std::string detail;
    Stamp at;
};

class ConsentStandIn : public ConsentService {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback done) override;
    bool IsConsentFormAvailable() const override { return _available; }
    ConsentStatus Status() const override { return _status; }
    void LoadForm(FormCallback done) override;
    void ShowForm(const ConsentForm& form, ErrorCallback dismissed) override;

    void SetScript(ConsentScript script) { _script = std::move(script); }
    // With `playerAnswers`: the player closes the form on screen; it answers next frame.
    // False when no form waits.
    bool AnswerShownForm(ConsentDismissal answer);
    bool IsFormShowing() const { return static_cast<bool>(_shownForm); }
    const std::vector<ConsentCall>& Calls() const { return _calls; }
    // The call names in order.
    std::vector<std::string> CallNames() const;
    int Count(const std::string& name) const;

    // Runs the answers that are due (once per frame, from the services' frame hook).
    void Deliver();
    void Reset();

private:
    void Later(std::function<void()> fn);
    ConsentScript _script;
    ConsentStatus _status = ConsentStatus::Unknown;
    bool _available = false;
    std::size_t _loads = 0;
    std::size_t _shows = 0;
    int _nextFormId = 1;
    std::vector<ConsentCall> _calls;
    std::vector<std::pair<int, std::function<void()>>> _pending;  // (due frame, answer)
    ErrorCallback _shownForm;  // the dismissal callback of a form waiting for the player
};

}  // namespace platform
