#pragma once
// The consent package of the desktop build: no privacy-regulation form applies, so the information
// update succeeds, no form is available, consent is not required and adverts may be requested.
// Answers come on the main thread at the next frame. The request's debug settings (test devices)
// are accepted and never written anywhere.
#include "engine/packages/Consent.h"
#include "engine/packages/PackageCallbacks.h"

namespace eng {

class DesktopConsent : public Consent {
public:
    void requestInfoUpdate(const ConsentRequestParameters& parameters,
                           std::function<void(std::optional<ConsentError>)> onUpdated) override;
    bool isConsentFormAvailable() override { return false; }
    void loadForm(std::function<void(std::optional<ConsentForm>, std::optional<ConsentError>)> onLoaded) override;
    ConsentStatus consentStatus() override { return ConsentStatus::NotRequired; }
    void showForm(const ConsentForm& form, std::function<void(std::optional<ConsentError>)> onDismissed) override;
    bool canRequestAds() override { return true; }
    void update() override { callbacks_.pump(); }

private:
    PackageCallbacks callbacks_;
    int nextForm_ = 1;
};

}  // namespace eng
