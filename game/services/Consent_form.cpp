/*
 * Takes the player through consent at startup as a chain of callbacks: an information request,
 * then, if a form is available, loading it and, where consent is required, showing it. The paths
 * that may go on to adverts meet in RequestAds, which activates Firebase_Config. Progress is
 * shared through flags in GlobalValues, so a step that ends early has to leave them in a state
 * others can go on from. Each callback holds a Ref and tests it before use, since the object may
 * be destroyed while a request is pending.
 */
#include "game/services/Consent_form.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/Packages.h"
#include "game/common/GlobalValues.h"
#include "game/services/ServiceSettings.h"
#include "game/services/StartupWait.h"

namespace game {

namespace {

void reportMissing(const char* text) {
    eng::log::error(text);
    eng::log::info(text);
}

}  // namespace

eng::ConsentRequestParameters Consent_form::requestParameters() {
    eng::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    parameters.debugSettings.geography = eng::ConsentDebugGeography::EEA;
    parameters.debugSettings.testDeviceIds = {ServiceSettings::consentTestDeviceId};
    return parameters;
}

// The first object claims Instance and survives scene loads; a later one destroys its own game
// object and leaves Instance untouched.
void Consent_form::onCreate() {
    if (Instance && Instance.get() != this) {
        eng::Engine::get().destroy(gameObject());
        return;
    }
    Instance = this;
    eng::dontDestroyOnLoad(gameObject());
}

// The answers come back on the main thread; one that arrives after the object is gone is dropped.
void Consent_form::onStart() {
    eng::consent().requestInfoUpdate(requestParameters(), [self = eng::Ref<Consent_form>(this)](auto error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void Consent_form::OnConsentInfoUpdated(std::optional<eng::ConsentError> error) {
    if (error) {
        eng::log::error("Error getting consent information: " + error->text());
        return;
    }
    if (eng::consent().isConsentFormAvailable()) {
        eng::log::info("With consent form user");
        LoadConsentForm();
    } else {
        eng::log::info("no consent form user");
        RequestAds();
    }
}

void Consent_form::LoadConsentForm() {
    eng::log::info("Consent load");
    // Set before the request: if it were set afterwards, an answer delivered during the call would
    // have its clearing overwritten.
    GlobalValues::IsconsentDOne = true;
    eng::consent().loadForm([self = eng::Ref<Consent_form>(this)](auto form, auto error) {
        // With the object gone, no method is left to handle the answer, so the callback lowers the
        // flag itself.
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
        else GlobalValues::IsconsentDOne = false;
    });
}

void Consent_form::OnLoadConsentForm(std::optional<eng::ConsentForm> form, std::optional<eng::ConsentError> error) {
    // A missing form counts as a failure even without an error, because the form is dereferenced
    // further down.
    if (error || !form) {
        GlobalValues::IsconsentDOne = false;
        eng::log::error("Error loading consent form: " + (error ? error->text() : std::string("no form")));
        return;
    }
    if (eng::consent().consentStatus() == eng::ConsentStatus::Required) {
        eng::log::info("require consent ");
        eng::consent().showForm(*form, [self = eng::Ref<Consent_form>(this)](auto shownError) {
            if (self) self->OnConsentFormShown(std::move(shownError));
            else GlobalValues::IsconsentDOne = false;
        });
    } else {
        eng::log::info("not require consent");
        RequestAds();
    }
}

void Consent_form::OnConsentFormShown(std::optional<eng::ConsentError> error) {
    eng::log::info("show consent");
    if (error) {
        GlobalValues::IsconsentDOne = false;
        eng::log::error("Error showing consent form: " + error->text());
        return;
    }
    GlobalValues::IsconsentDOne = false;
    // Raised ahead of RequestAds so that it is already up when Firebase_Config is activated.
    GlobalValues::IsOpenAdAvailable = true;
    if (eng::consent().canRequestAds()) {
        eng::log::info("consent can request ad");
        RequestAds();
    } else {
        // No advert manager will run in this process, so no app-open attempt will clear the flag.
        GlobalValues::IsOpenAdAvailable = false;
    }
}

// Reached when no form is available, when consent is not required, or after a form closed without
// error and adverts may be requested. A null GDPR is only logged, while a null Firebase_Config
// ends the chain here.
void Consent_form::RequestAds() {
    if (!GDPR) reportMissing("GDPR is null.");
    if (!Firebase_Config) reportMissing("Firebase_Config is null.");
    if (!GDPR) reportMissing("GDPR is null.");
    GlobalValues::GDRP_Accept = 1;
    if (!Firebase_Config) {
        // Nothing of the chain follows: let the loading bar go.
        endStartupWait();
        return;
    }
    Firebase_Config->setActive(true);
    eng::log::info("User consent accepted and ads requested.");
}

}  // namespace game
