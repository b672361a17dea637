#pragma once
// GDPRManager: asks for the user's advertising consent when its object starts.
//
// 1. The consent information is updated (under-age-of-consent tag off).
// 2. Update failed: logged; the gate is decided with what is known. Else, a form available is
//    loaded; none available: decided with the status.
// 3. Form load failed: logged, decided. Loaded: kept in _consentForm; shown when the status is
//    Required, else decided.
// 4. Form dismissed with an error: logged, decided. Dismissed: a form is loaded again (step 3) so
//    one is ready for later; it shows again only while consent is still required.
//
// ConsentGate is decided at the first outcome that leaves nothing to wait for; the ad layer waits
// for it before its first request.

#include <optional>

#include "engine/core/Component.h"
#include "platform/sdk/ConsentService.h"

class GDPRManager : public engine::Component {
    ENGINE_COMPONENT(GDPRManager, "GDPRManager")
public:
    void Start() override;

    const std::optional<platform::ConsentForm>& ConsentForm() const { return _consentForm; }

private:
    void OnConsentInfoUpdated(const std::string& error);
    void LoadForm();
    void OnFormLoaded(std::optional<platform::ConsentForm> form, const std::string& error);
    void OnFormDismissed(const std::string& error);

    std::optional<platform::ConsentForm> _consentForm;
};
