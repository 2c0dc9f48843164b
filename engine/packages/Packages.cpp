/*
 * Owns one implementation per package and swaps them on request. Setters and fake accessors alike
 * go through replace(), which uses updating_ to choose between destroying the old package at once
 * and parking it in retired_. onFrameBegin() raises that flag around the four updates and empties
 * retired_ afterwards.
 */
#include "engine/packages/Packages.h"

#include "engine/core/Engine.h"

namespace eng {

Packages& packages() { return Engine::get().service<Packages>(); }

Packages::Packages()
    : ads_(std::make_unique<FakeAds>()),
      consent_(std::make_unique<FakeConsent>()),
      analytics_(std::make_unique<FakeAnalytics>()),
      remoteConfig_(std::make_unique<FakeRemoteConfig>()) {}

Packages::~Packages() = default;

namespace {
// An answer may install another package while its own package is being updated: the old one is
// kept alive until the update is over.
template <class Interface>
void replace(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> value, bool updating,
             std::vector<std::shared_ptr<void>>& retired) {
    // A shared_ptr<void> remembers how to delete the Interface it was made from, so one list can
    // hold all four package types.
    if (updating && slot) retired.push_back(std::shared_ptr<Interface>(std::move(slot)));
    slot = std::move(value);
}
}  // namespace

// Returns the slot's object if it already is a Fake, keeping its scripted state. The reference
// holds only until that slot is replaced.
template <class Fake, class Interface>
Fake& Packages::fake(std::unique_ptr<Interface>& slot) {
    if (auto* f = dynamic_cast<Fake*>(slot.get())) return *f;
    auto owned = std::make_unique<Fake>();
    Fake& ref = *owned;
    // Interface is spelled out because owned points to a Fake, which would clash with the slot's
    // type in deduction. owned is empty after the move, hence the earlier ref.
    replace<Interface>(slot, std::move(owned), updating_, retired_);
    return ref;
}

template <class Fake, class Interface>
void Packages::install(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> value) {
    replace<Interface>(slot, value ? std::move(value) : std::make_unique<Fake>(), updating_, retired_);
}

void Packages::setAds(std::unique_ptr<Ads> ads) { install<FakeAds>(ads_, std::move(ads)); }
void Packages::setConsent(std::unique_ptr<Consent> consent) { install<FakeConsent>(consent_, std::move(consent)); }
void Packages::setAnalytics(std::unique_ptr<Analytics> analytics) { install<FakeAnalytics>(analytics_, std::move(analytics)); }
void Packages::setRemoteConfig(std::unique_ptr<RemoteConfig> remoteConfig) {
    install<FakeRemoteConfig>(remoteConfig_, std::move(remoteConfig));
}

FakeAds& Packages::fakeAds() { return fake<FakeAds>(ads_); }
FakeConsent& Packages::fakeConsent() { return fake<FakeConsent>(consent_); }
FakeAnalytics& Packages::fakeAnalytics() { return fake<FakeAnalytics>(analytics_); }
FakeRemoteConfig& Packages::fakeRemoteConfig() { return fake<FakeRemoteConfig>(remoteConfig_); }

// Updates run in a fixed order, so a consent package installed from an answer during the adverts'
// update is itself updated this same frame.
void Packages::onFrameBegin() {
    updating_ = true;
    ads_->update();
    consent_->update();
    analytics_->update();
    remoteConfig_->update();
    updating_ = false;
    // Only now has every update() returned, so no replaced package still has one running.
    retired_.clear();
}

}  // namespace eng
