#pragma once
// Scriptable consent package for tests, and the default when no other is installed: then no form is
// needed (no form available, status NotRequired, adverts may be requested, no errors).
//
//   auto& consent = eng::packages().fakeConsent();
//   consent.script.formAvailable = true;
//   consent.script.status = ConsentStatus::Required;
//   consent.script.showError = ConsentError{3, "dismissed badly"};
//   consent.requests();   // the parameters the game sent
//
// Each answer comes after `latency` (default one frame), raised on a worker thread by default (as
// the real package does before adverts start) and therefore seen by game code at the start of the
// frame after it was raised, on the main thread, in order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/packages/Consent.h"
#include "engine/packages/PackageCallbacks.h"

namespace eng {

class FakeConsent : public Consent {
public:
    FakeConsent() { callbacks_.setThread(CallbackThread::Worker); }

    struct Script {
        std::optional<ConsentError> updateError;
        bool formAvailable = false;
        std::optional<ConsentError> loadError;
        ConsentStatus status = ConsentStatus::NotRequired;
        std::optional<ConsentError> showError;
        bool canRequestAds = true;
    };
    Script script;
    Latency latency = Latency::frames(1);
    void setCallbackThread(CallbackThread thread) { callbacks_.setThread(thread); }

    // ---- record
    const std::vector<ConsentRequestParameters>& requests() const { return requests_; }
    // Names of the calls received, in order: "requestInfoUpdate", "isConsentFormAvailable",
    // "loadForm", "consentStatus", "showForm", "canRequestAds".
    const std::vector<std::string>& calls() const { return calls_; }

    // ---- Consent
    void requestInfoUpdate(const ConsentRequestParameters& parameters,
                           std::function<void(std::optional<ConsentError>)> onUpdated) override;
    bool isConsentFormAvailable() override;
    void loadForm(std::function<void(std::optional<ConsentForm>, std::optional<ConsentError>)> onLoaded) override;
    ConsentStatus consentStatus() override;
    void showForm(const ConsentForm& form, std::function<void(std::optional<ConsentError>)> onDismissed) override;
    bool canRequestAds() override;
    void update() override { callbacks_.pump(); }

private:
    std::vector<ConsentRequestParameters> requests_;
    std::vector<std::string> calls_;
    int nextForm_ = 1;
    PackageCallbacks callbacks_;
};

}  // namespace eng
