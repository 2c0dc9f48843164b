/*
 * Answers consent calls from the public script and logs each call by name in order. Plain queries
 * read the script at once, while the update, load and show answers go through callbacks_ and
 * arrive after the latency, once update() pumps them.
 */
#include "engine/standins/FakeConsent.h"

namespace eng {

void FakeConsent::requestInfoUpdate(const ConsentRequestParameters& parameters,
                                    std::function<void(std::optional<ConsentError>)> onUpdated) {
    calls_.push_back("requestInfoUpdate");
    requests_.push_back(parameters);
    // The error is copied at the call, so a test can change the script for the next request
    // without disturbing this pending answer.
    callbacks_.schedule(latency, [onUpdated = std::move(onUpdated), error = script.updateError] {
        if (onUpdated) onUpdated(error);
    });
}

bool FakeConsent::isConsentFormAvailable() {
    calls_.push_back("isConsentFormAvailable");
    return script.formAvailable;
}

void FakeConsent::loadForm(std::function<void(std::optional<ConsentForm>, std::optional<ConsentError>)> onLoaded) {
    calls_.push_back("loadForm");
    std::optional<ConsentForm> form;
    // onLoaded gets either a form or an error, not both. A scripted failure uses up no number, so
    // the first successful load yields 1.
    if (!script.loadError) form = ConsentForm{nextForm_++};
    callbacks_.schedule(latency, [onLoaded = std::move(onLoaded), form, error = script.loadError] {
        if (onLoaded) onLoaded(form, error);
    });
}

ConsentStatus FakeConsent::consentStatus() {
    calls_.push_back("consentStatus");
    return script.status;
}

void FakeConsent::showForm(const ConsentForm&, std::function<void(std::optional<ConsentError>)> onDismissed) {
    calls_.push_back("showForm");
    callbacks_.schedule(latency, [onDismissed = std::move(onDismissed), error = script.showError] {
        if (onDismissed) onDismissed(error);
    });
}

bool FakeConsent::canRequestAds() {
    calls_.push_back("canRequestAds");
    return script.canRequestAds;
}

}  // namespace eng
