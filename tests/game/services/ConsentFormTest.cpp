// The consent flow on the scripted consent package: each path's flags, key and switch-on, the
// request it sends, and the single-instance rule.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/packages/Packages.h"
#include "game/common/GlobalValues.h"
#include "game/services/Consent_form.h"
#include "game/services/ServiceSettings.h"
#include "support/EngineTest.h"

using eng::ConsentError;
using eng::ConsentStatus;
using game::Consent_form;
using game::GlobalValues;

// The consent scripts below name only the answers that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// Each test scripts the answers of the consent package, lets run() play the flow to its end and
// then reads the global flags, the stored key, the config object and the log. The flow writes to
// static fields, so set-up clears them.
class ConsentFormTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalValues::resetProcessFields();
        // Switched off before the flow is added, as in the scene: run() switches it on.
        consentObject = &eng::createObject("ConsentObject");
        consentObject->setActive(false);
        form = &consentObject->addComponent<Consent_form>();
        config = &eng::createObject("FirebaseConfig");
        // Starts switched off, so finding it active later proves that the flow switched it on.
        config->setActive(false);
        // The form's own object serves as its GDPR reference. Both references have to be set
        // before run() switches the object on, since the flow reads them from then on.
        form->GDPR = *consentObject;
        form->Firebase_Config = *config;
    }
    eng::FakeConsent& fake() { return eng::packages().fakeConsent(); }
    // Switches the flow on and runs it to its end; true when IsconsentDOne was set on the way.
    bool run() {
        consentObject->setActive(true);
        bool held = false;
        // Twelve frames are enough for each scripted path. The flag is sampled after every frame
        // because some paths raise it and clear it again before the end, which a single look
        // afterwards would miss.
        for (int i = 0; i < 12; ++i) {
            frames(1);
            held = held || GlobalValues::IsconsentDOne;
        }
        return held;
    }
    eng::GameObject* consentObject = nullptr;
    eng::GameObject* config = nullptr;
    Consent_form* form = nullptr;
};

TEST_F(ConsentFormTest, EachPathLeavesItsFlagsKeyAndSwitch) {
    const ConsentError boom{7, "boom"};
    // held tells whether IsconsentDOne was ever seen up, consentDone how it ended. With a show
    // error it goes up and comes down again; when consent is not required it stays up. The key is
    // 1 in just those rows where the config object is switched on.
    struct Case {
        const char* path;
        eng::FakeConsent::Script script;
        bool held, consentDone, openAd;
        int gdrp;
        bool configOn;
        const char* line;
    } cases[] = {
        {"update error", {.updateError = boom}, false, false, false, 0, false, "Error getting consent information: boom"},
        {"no form", {}, false, false, false, 1, true, "no consent form user"},
        {"load error", {.formAvailable = true, .loadError = boom}, true, false, false, 0, false, "Error loading consent form: boom"},
        {"not required", {.formAvailable = true, .status = ConsentStatus::NotRequired}, true, true, false, 1, true, "not require consent"},
        {"show error", {.formAvailable = true, .status = ConsentStatus::Required, .showError = boom}, true, false, false, 0, false,
         "Error showing consent form: boom"},
        {"shown, adverts allowed", {.formAvailable = true, .status = ConsentStatus::Required, .canRequestAds = true}, true, false, true, 1, true,
         "consent can request ad"},
        // No advert manager follows, so the flag the dismissal raised is cleared again.
        {"shown, adverts refused", {.formAvailable = true, .status = ConsentStatus::Required, .canRequestAds = false}, true, false, false, 0, false,
         "show consent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each path needs a fresh form and cleared flags. A form left from the previous row would
        // still be the single instance, and the new one would remove itself.
        TearDown();
        SetUp();
        log.clear();
        // Has to follow SetUp, which renews the package, and precede run(), which sends the
        // request.
        fake().script = c.script;
        EXPECT_EQ(c.held, run());
        EXPECT_EQ(c.consentDone, GlobalValues::IsconsentDOne);
        EXPECT_EQ(c.openAd, GlobalValues::IsOpenAdAvailable);
        EXPECT_EQ(c.gdrp, GlobalValues::GDRP_Accept);
        EXPECT_EQ(c.configOn, config->activeSelf());
        EXPECT_TRUE(log.contains(c.line));
        // The line about requested adverts has to appear exactly when the config object was
        // switched on, so the rows that fail must not log it.
        EXPECT_EQ(c.configOn, log.contains("User consent accepted and ads requested."));
    }
}

TEST_F(ConsentFormTest, ShowConsentIsPrintedBeforeTheShowErrorAndTheRequestIsFixed) {
    fake().script = {.formAvailable = true, .status = ConsentStatus::Required, .showError = ConsentError{1, "gone"}};
    run();
    std::vector<std::string> lines;
    for (auto& l : log.lines()) lines.push_back(l.text);
    const std::vector<std::string> expected = {"With consent form user", "Consent load", "require consent ",
                                               "show consent", "Error showing consent form: gone"};
    // Comparing the full list fixes the order: the form is announced as shown before the error
    // from showing it arrives.
    EXPECT_EQ(expected, lines);

    ASSERT_EQ(1u, fake().requests().size());
    const eng::ConsentRequestParameters& sent = fake().requests()[0];
    EXPECT_FALSE(sent.tagForUnderAgeOfConsent);
    EXPECT_EQ(eng::ConsentDebugGeography::EEA, sent.debugSettings.geography);
    ASSERT_EQ(1u, sent.debugSettings.testDeviceIds.size());
    const std::string& id = sent.debugSettings.testDeviceIds[0];
    EXPECT_EQ(game::ServiceSettings::consentTestDeviceId, id);
    EXPECT_EQ(32u, id.size());
    // Requires 32 hexadecimal characters with capital letters; digits pass both tests. The cast is
    // needed because isxdigit is undefined for negative char values.
    for (char ch : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(ch)) && !std::islower(ch)) << id;
    // The device id goes into the request but must not reach the log.
    EXPECT_FALSE(log.contains(id));
}

TEST_F(ConsentFormTest, ASecondConsentObjectRemovesItselfAndAsksNothing) {
    run();
    eng::GameObject& copy = eng::createObject("ConsentCopy");
    const eng::Ref<eng::GameObject> copyRef = &copy;
    copy.addComponent<Consent_form>();
    frames(3);
    EXPECT_FALSE(copyRef);
    // Still the one request of the first form, although the copy was given three frames to act
    // before being counted.
    EXPECT_EQ(1u, fake().requests().size());
    EXPECT_EQ(form, Consent_form::Instance.get());
}

TEST_F(ConsentFormTest, MissingReferencesAreReportedAndTheKeyIsStillWritten) {
    // The script keeps its defaults, so this follows the path with no form, where the key is
    // normally 1 and the config is switched on. Both must still happen without the GDPR object.
    form->GDPR = nullptr;
    run();
    EXPECT_EQ(4, log.count("GDPR is null."));  // twice, each as an error and as a print
    EXPECT_TRUE(log.contains("GDPR is null.", eng::LogLevel::Error));
    EXPECT_EQ(1, GlobalValues::GDRP_Accept);
    EXPECT_TRUE(config->activeSelf());
}

TEST_F(ConsentFormTest, NoFirebaseConfigOnTheNotRequiredPathReleasesTheLoadingBar) {
    form->Firebase_Config = nullptr;
    fake().script = {.formAvailable = true, .status = ConsentStatus::NotRequired};
    run();
    EXPECT_EQ(2, log.count("Firebase_Config is null."));
    EXPECT_EQ(1, GlobalValues::GDRP_Accept);
    // With a config object this path leaves the flag up. Here there is nothing to switch on, so
    // the flag must end cleared, while the key is still written.
    EXPECT_FALSE(GlobalValues::IsconsentDOne);
    EXPECT_FALSE(log.contains("User consent accepted and ads requested."));
}

}  // namespace
