/*
 * Turns a button press into a share routine and ignores further presses until it ends. The click
 * listener starts ShareText, which raises isProcessing, awaits the Android routine and lowers the
 * flag afterwards. Focus reports arrive separately through onApplicationFocus, and the share
 * routines wait on the isFocus value it stores.
 */
#include "game/frontend/ShareButton.h"

#include "engine/platform/AndroidJava.h"
#include "engine/platform/Application.h"
#include "game/frontend/FrontEndLinks.h"

namespace game {

std::string ShareButton::invitationText() { return kInvitation + storePageAddress(); }

void ShareButton::onStart() {
    if (shareButton) shareButton->onClick.addListener([this] { OnShareButtonClick(); }, eng::Ref<eng::Object>(this));
}

void ShareButton::onApplicationFocus(bool hasFocus) { isFocus = hasFocus; }

void ShareButton::OnShareButtonClick() {
    if (!isProcessing) startRoutine(ShareText());
}

eng::Routine ShareButton::ShareText() {
    isProcessing = true;
    // The editor ends the share at once; the flag must be lowered on this path too, or later
    // presses would be ignored.
    if (eng::app().isEditor()) {
        isProcessing = false;
        co_return;
    }
    co_await ShareTextAndroid(kSubject, invitationText());
    isProcessing = false;
}

eng::Routine ShareButton::ShareTextAndroid(std::string subject, std::string message) {
    eng::AndroidJavaClass intentClass("android.content.Intent");
    eng::AndroidJavaObject intent("android.content.Intent");
    intent.call("setAction", intentClass.getStaticString("ACTION_SEND"));
    intent.call("setType", "text/plain");
    intent.call("putExtra", intentClass.getStaticString("EXTRA_SUBJECT"), subject);
    intent.call("putExtra", intentClass.getStaticString("EXTRA_TEXT"), message);
    eng::AndroidJavaObject activity = eng::AndroidJavaClass(eng::kAndroidPlayerClass).getStaticObject("currentActivity");
    eng::AndroidJavaObject chooser = intentClass.callStaticObject("createChooser", intent, "Share Via");
    // The chooser takes the focus: the share lasts until the player is back, not until a focus
    // report from before the press.
    isFocus = false;
    activity.call("startActivity", chooser);
    co_await eng::WaitUntil{[this] { return isFocus; }};
}

eng::Routine ShareButton::ShareTextIOS(std::string subject, std::string message) {
    // Both parts are encoded because the message holds spaces and an address, whose reserved
    // characters could otherwise cut the mail link's body short.
    eng::app().openUrl("mailto:?subject=" + eng::urlEncode(subject) + "&body=" + eng::urlEncode(message));
    co_await eng::WaitUntil{[this] { return isFocus; }};
}

}  // namespace game
