#pragma once
// The installed platform packages: advertising, consent, analytics with crash reporting, remote
// configuration. Game code calls eng::ads(), eng::consent(), eng::analytics(), eng::remoteConfig().
//
// Until something else is installed each is its fake, scripted to "nothing available": adverts can
// never be shown and none is available, no consent form is needed, the analytics check passes, and
// the remote configuration holds no values. The desktop host installs its own implementations at
// start-up (packages().setAds(...)); tests script the fakes (packages().fakeAds() ...).
//
// Every frame, at its start, the service calls update() on each installed package, which is where
// their answers are delivered. Engine::reset() discards the service with its packages and any
// pending answers, so each test starts from the defaults.
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/packages/Ads.h"
#include "engine/packages/Analytics.h"
#include "engine/packages/Consent.h"
#include "engine/packages/RemoteConfig.h"
#include "engine/standins/FakeAds.h"
#include "engine/standins/FakeAnalytics.h"
#include "engine/standins/FakeConsent.h"
#include "engine/standins/FakeRemoteConfig.h"

namespace eng {

class Packages : public Service {
public:
    Packages();
    ~Packages() override;

    Ads& ads() { return *ads_; }
    Consent& consent() { return *consent_; }
    Analytics& analytics() { return *analytics_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }

    // Install an implementation; null puts back a fresh default fake.
    void setAds(std::unique_ptr<Ads> ads);
    void setConsent(std::unique_ptr<Consent> consent);
    void setAnalytics(std::unique_ptr<Analytics> analytics);
    void setRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig);

    // The installed fake; when another implementation is installed, a fresh fake replaces it.
    FakeAds& fakeAds();
    FakeConsent& fakeConsent();
    FakeAnalytics& fakeAnalytics();
    FakeRemoteConfig& fakeRemoteConfig();

    int serviceOrder() const override { return service_order::Packages; }
    void onFrameBegin() override;

private:
    template <class Fake, class Interface>
    Fake& fake(std::unique_ptr<Interface>& slot);
    template <class Fake, class Interface>
    void install(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> value);
    bool updating_ = false;
    std::vector<std::shared_ptr<void>> retired_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Consent> consent_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
};

Packages& packages();
inline Ads& ads() { return packages().ads(); }
inline Consent& consent() { return packages().consent(); }
inline Analytics& analytics() { return packages().analytics(); }
inline RemoteConfig& remoteConfig() { return packages().remoteConfig(); }

}  // namespace eng
