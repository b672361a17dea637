#pragma once
// The user-messaging platform's consent service: an update of the consent information, whether a
// form is available, loading a form, the consent status and showing a form. Every answer arrives
// later on the main thread through its callback; an empty error text means success.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ConsentStatus : int { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

std::string_view ToString(ConsentStatus s);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// A loaded consent form; `id` counts the forms handed out by the service.
struct ConsentForm {
    int id = 0;
};

class ConsentService {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;
    using FormCallback = std::function<void(std::optional<ConsentForm> form, const std::string& error)>;

    virtual ~ConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(FormCallback done) = 0;
    // `dismissed` runs when the player closes the form (with an error text when it failed).
    virtual void ShowForm(const ConsentForm& form, ErrorCallback dismissed) = 0;
};

}  // namespace platform
