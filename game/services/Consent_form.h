#pragma once
// The consent flow: asks the privacy-regulation consent question through the consent package before
// any advert is requested, then (request-adverts step) stores "GDRP_Accept" = 1 and switches on
// `Firebase_Config`, which starts analytics and the remote advert switch.
//
// One per process: the first object switched on survives scene loads; a later one destroys itself.
// While a form loads or shows, GlobalValues::IsconsentDOne holds the loading bar; after a shown form
// GlobalValues::IsOpenAdAvailable holds it until the advert manager's app-open attempt. Every path
// that would leave a flag set with nothing to clear it clears it instead.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/packages/Consent.h"

namespace game {

class Consent_form : public eng::BehaviourOf<Consent_form> {
public:
    eng::Ref<eng::GameObject> GDPR;             // only checked for presence
    eng::Ref<eng::GameObject> Firebase_Config;  // switched on by RequestAds
    static inline eng::Ref<Consent_form> Instance;

    void onCreate() override;
    // Sends the consent-information update.
    void onStart() override;

    void OnConsentInfoUpdated(std::optional<eng::ConsentError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::optional<eng::ConsentForm> form, std::optional<eng::ConsentError> error);
    void OnConsentFormShown(std::optional<eng::ConsentError> error);
    void RequestAds();

    // The request the flow sends (debug geography EEA, the one test device, not under age).
    static eng::ConsentRequestParameters requestParameters();
};

}  // namespace game
