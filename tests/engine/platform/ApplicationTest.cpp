/*
 * Runs application services and an Android share through the engine fixture, then compares what
 * they recorded: call log, handed-over share, clipboard, notices and opened addresses. The share
 * test feeds the result of one Java call into the next, so its expected handle numbers depend on
 * the exact call order. The remaining tests set a value, call one service and read the outcome
 * back, down to a reset that undoes such settings. The address checks need no engine and use a
 * plain TEST.
 */
#include <gtest/gtest.h>

#include "engine/platform/AndroidJava.h"
#include "engine/platform/Application.h"
#include "engine/standins/AndroidStub.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Keeps the focus changes in order, so a round trip reads as {false, true} and cannot be confused
// with the reverse.
struct FocusWatcher : BehaviourOf<FocusWatcher> {
    std::vector<bool> seen;
    void onApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
};

using ApplicationTest = testsupport::EngineTest;

TEST_F(ApplicationTest, AndroidShareIsRecordedAndHandedToTheHostWithAFocusRoundTrip) {
    app().setIdentifier("com.brindlewick.supermarket");
    auto& watcher = createObject("share").addComponent<FocusWatcher>();
    std::vector<AndroidShare> handed;
    // Has to be installed before startActivity: with no handler the same call takes the clipboard
    // path tested at the end.
    androidStub().setShareHandler([&](const AndroidShare& s) { handed.push_back(s); });

    AndroidJavaClass intentClass("android.content.Intent");
    AndroidJavaObject intent("android.content.Intent");
    intent.call("setAction", intentClass.getStaticString("ACTION_SEND"));
    intent.call("setType", "text/plain");
    intent.call("putExtra", intentClass.getStaticString("EXTRA_SUBJECT"), "Brindlewick");
    intent.call("putExtra", intentClass.getStaticString("EXTRA_TEXT"), std::string("Join me: ") + app().storePageUrl());
    AndroidJavaObject activity = AndroidJavaClass(kAndroidPlayerClass).getStaticObject("currentActivity");
    AndroidJavaObject chooser = intentClass.callStaticObject("createChooser", intent, "Share Via");
    activity.call("startActivity", chooser);

    const std::string player = kAndroidPlayerClass;
    // An exact match, order included. Looking up a class logs nothing, so the new intent comes
    // first and takes #1; the activity and the chooser then get #2 and #3. Constants appear before
    // the call that uses them because arguments are evaluated first.
    EXPECT_EQ(androidStub().log(), (std::vector<std::string>{
        "new android.content.Intent -> #1",
        "android.content.Intent.ACTION_SEND -> \"android.intent.action.SEND\"",
        "#1.setAction(\"android.intent.action.SEND\")",
        "#1.setType(\"text/plain\")",
        "android.content.Intent.EXTRA_SUBJECT -> \"android.intent.extra.SUBJECT\"",
        "#1.putExtra(\"android.intent.extra.SUBJECT\", \"Brindlewick\")",
        "android.content.Intent.EXTRA_TEXT -> \"android.intent.extra.TEXT\"",
        "#1.putExtra(\"android.intent.extra.TEXT\", \"Join me: https://store.example.com/store/apps/details?id=com.brindlewick.supermarket\")",
        player + ".currentActivity -> #2",
        "android.content.Intent.createChooser(#1, \"Share Via\") -> #3",
        "#2.startActivity(#3)",
    }));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].action, "android.intent.action.SEND");
    EXPECT_EQ(handed[0].type, "text/plain");
    EXPECT_EQ(handed[0].subject, "Brindlewick");
    EXPECT_EQ(handed[0].text, "Join me: https://store.example.com/store/apps/details?id=com.brindlewick.supermarket");
    EXPECT_EQ(handed[0].chooserTitle, "Share Via");
    // No frame runs in this test, so both focus changes were delivered by the time startActivity
    // returned.
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(activity, AndroidJavaClass(kAndroidPlayerClass).getStaticObject("currentActivity"));

    androidStub().setShareHandler(nullptr);  // no host handler: clipboard and notice
    activity.call("startActivity", chooser);
    // handed still holds the first share alone. The single notice also shows that the first share,
    // which had a handler, posted none.
    EXPECT_EQ(app().clipboard(), handed[0].text);
    EXPECT_EQ(app().notices(), (std::vector<std::string>{AndroidStub::kShareNotice}));
}

TEST_F(ApplicationTest, HostFacingSettingsAndRecords) {
    EXPECT_FALSE(app().isEditor());
    EXPECT_FALSE(app().quitRequested());
    // Only raises a flag for the host to read; the process runs on.
    app().quit();
    EXPECT_TRUE(app().quitRequested());

    std::string opened;
    app().setUrlHandler([&](const std::string& url) { opened = url; });
    app().setIdentifier("org.example.shop");
    app().openUrl(app().storePageUrl());
    EXPECT_EQ(opened, "https://store.example.com/store/apps/details?id=org.example.shop");
    EXPECT_EQ(app().openedUrls().size(), 1u);

    EXPECT_EQ(app().internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
    app().setInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(app().internetReachability(), NetworkReachability::NotReachable);

    // A blank becomes %20 and not a plus sign, and the apostrophe is encoded too, while ~ _ . -
    // pass unchanged.
    EXPECT_EQ(urlEncode("Hey, I'm playing & more~_.-"), "Hey%2C%20I%27m%20playing%20%26%20more~_.-");
    // One character, two UTF-8 bytes, each encoded by itself.
    EXPECT_EQ(urlEncode("\xC3\xA9"), "%C3%A9");

    // The identifier is a setting: it is encoded like any other query value.
    app().setIdentifier("org.example shop&x=1#y");
    EXPECT_EQ(app().storePageUrl(), "https://store.example.com/store/apps/details?id=org.example%20shop%26x%3D1%23y");
}

TEST(Url, HttpsAddressesAreCheckedBySchemeAndHost) {
    // Covers an upper-case scheme and host, a port, and a query or fragment that follows the host
    // without a slash.
    for (const char* good : {"https://store.example.com", "https://store.example.com/store/apps/details?id=a%20b",
                             "HTTPS://Example.COM:8443/privacy", "https://localhost#top", "https://a-b.c1.example?x"}) {
        EXPECT_TRUE(isHttpsAddress(good)) << good;
    }
    // What precedes an @ is user information, so the host of the fourth-last style of address
    // would be the part after it; ports need digits only and 123456 exceeds the largest one,
    // 65535.
    for (const char* bad :
         {"", "https://", "http://example.com", "https:/example.com", "https:example.com", "httpsx://example.com",
          " https://example.com", "https://example.com@evil.test", "https://user:pw@example.com/",
          "https://-x.example.com", "https://example..com", "https://exa mple.com", "https://example.com:",
          "https://example.com:123456", "https://example.com:80a", "https://[::1]/", "https://example.com/a b",
          "https://example.com/\\evil", "https://example.com/\nline", "javascript:alert(1)//https://x.com"}) {
        EXPECT_FALSE(isHttpsAddress(bad)) << bad;
    }
}

TEST_F(ApplicationTest, ResetRestoresTheDefaults) {
    app().quit();
    app().setIdentifier("x");
    engine().reset();
    EXPECT_FALSE(app().quitRequested());
    EXPECT_EQ(app().identifier(), Application::identity().identifier);
}

}  // namespace
