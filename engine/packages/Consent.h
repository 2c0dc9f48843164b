#pragma once
// The consent (privacy messaging) package: asks the privacy-regulation consent question.
//
// Flow: requestInfoUpdate -> (isConsentFormAvailable) loadForm -> (consentStatus() == Required)
// showForm -> canRequestAds(). Every callback runs on the main thread, once, in the order the
// package reports them. Game code reaches the installed package through eng::consent().
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class ConsentDebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    ConsentDebugGeography geography = ConsentDebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct ConsentError {
    int code = 0;
    std::string message;
    // The plain text form, for log lines.
    std::string text() const { return message; }
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// A loaded consent form, to be shown once.
struct ConsentForm {
    int id = 0;
};

class Consent {
public:
    virtual ~Consent() = default;
    // `onUpdated(error)`: no error on success.
    virtual void requestInfoUpdate(const ConsentRequestParameters& parameters,
                                   std::function<void(std::optional<ConsentError>)> onUpdated) = 0;
    virtual bool isConsentFormAvailable() = 0;
    // `onLoaded(form, error)`: the form on success, else the error.
    virtual void loadForm(std::function<void(std::optional<ConsentForm>, std::optional<ConsentError>)> onLoaded) = 0;
    virtual ConsentStatus consentStatus() = 0;
    // `onDismissed(error)`: when the player closes the form; no error on success.
    virtual void showForm(const ConsentForm& form, std::function<void(std::optional<ConsentError>)> onDismissed) = 0;
    virtual bool canRequestAds() = 0;
    // Once per frame at the frame's start, main thread.
    virtual void update() {}
};

}  // namespace eng
