#pragma once
// The stand-in for the phone's Java layer behind AndroidJavaObject / AndroidJavaClass: a table of
// objects with their class names and the state the share flow needs, a log of everything asked of
// it, and a share hook for the host. Reached through eng::androidStub(); Engine::reset() discards
// it.
//
// What it understands:
// - static text fields: "android.content.Intent" ACTION_SEND, EXTRA_SUBJECT, EXTRA_TEXT (their
//   Android values); more with setStaticString();
// - kAndroidPlayerClass's static field "currentActivity": one activity object (class
//   "android.app.Activity"), the same each time;
// - intent calls "setAction", "setType", "putExtra" (key, text): kept on the object;
// - static "createChooser" (intent, title) of "android.content.Intent": a new intent wrapping the
//   first;
// - "startActivity" (intent or chooser) on any object: reads the action, type, subject and text
//   and hands them, as an AndroidShare, to the share handler (recorded in shares()); without a
//   handler the text goes to Application::copyToClipboard and kShareNotice to showNotice. Then, when
//   `focusRoundTrip` is set (the default), the application loses and regains the focus, as it does
//   while a share sheet is up on a phone (Application::setFocus(false), then (true)).
// Every other call is only logged.
//
// The log reads, for the usual share:
//   new android.content.Intent -> #1
//   android.content.Intent.ACTION_SEND -> "android.intent.action.SEND"
//   #1.setAction("android.intent.action.SEND")
//   #1.setType("text/plain")
//   android.content.Intent.EXTRA_SUBJECT -> "android.intent.extra.SUBJECT"
//   #1.putExtra("android.intent.extra.SUBJECT", "Subject")
//   ...
//   org.engine.player.PlayerActivity.currentActivity -> #2
//   android.content.Intent.createChooser(#1, "Share Via") -> #3
//   #2.startActivity(#3)
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/platform/AndroidJava.h"

namespace eng {

struct AndroidShare {
    std::string action;
    std::string type;
    std::string subject;
    std::string text;
    std::string chooserTitle;  // empty when started without a chooser
};

class AndroidStub : public Service {
public:
    int serviceOrder() const override { return service_order::AndroidStub; }
    static constexpr const char* kShareNotice = "Invitation copied to the clipboard";
    AndroidStub();

    const std::vector<std::string>& log() const { return log_; }
    const std::vector<AndroidShare>& shares() const { return shares_; }
    void setShareHandler(std::function<void(const AndroidShare&)> handler) { shareHandler_ = std::move(handler); }
    bool focusRoundTrip = true;

    void setStaticString(std::string_view className, std::string_view field, std::string value);
    std::string className(int id) const;

private:
    // Internal: used by AndroidJavaObject and AndroidJavaClass alone (game code goes through them).
    friend class AndroidJavaObject;
    friend class AndroidJavaClass;
    int newObject(std::string_view className);
    std::string getStaticString(std::string_view className, std::string_view field);
    int getStaticObject(std::string_view className, std::string_view field);
    int call(int object, std::string_view method, const std::vector<JavaValue>& args);
    int callStatic(std::string_view className, std::string_view method, const std::vector<JavaValue>& args);

    struct JavaObject {
        std::string className;
        std::string action;
        std::string type;
        std::map<std::string, std::string> extras;
        int chooserTarget = 0;
        std::string chooserTitle;
    };
    JavaObject* find(int id);
    int add(std::string_view className);
    std::string describe(const std::vector<JavaValue>& args) const;
    void startActivity(const JavaObject& intent);

    std::vector<JavaObject> objects_;  // id = index + 1
    std::map<std::string, std::string, std::less<>> statics_;  // "class.field" -> value
    int activity_ = 0;
    std::vector<std::string> log_;
    std::vector<AndroidShare> shares_;
    std::function<void(const AndroidShare&)> shareHandler_;
};

AndroidStub& androidStub();

}  // namespace eng
