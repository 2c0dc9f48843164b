/*
 * Imitates the Java calls behind an Android share and records them as text. Objects live in
 * objects_ and are named by id: the position plus one, with 0 for null. Calls fill in the fields
 * of intent objects, and startActivity() turns the intent, or the one wrapped by a chooser, into
 * an AndroidShare. That share is stored in shares_ and given to the handler, or to the clipboard
 * with a notice when no handler is set.
 */
#include "engine/standins/AndroidStub.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace eng {

namespace {
constexpr std::string_view kIntent = "android.content.Intent";

// The same text is the key in statics_ and the name shown in the log, for example
// "android.content.Intent.EXTRA_TEXT".
std::string key(std::string_view className, std::string_view field) {
    return std::string(className) + "." + std::string(field);
}
// GCC 12 at -O3 reports a false overlap in "literal" + std::string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
std::string ref(int id) { return id ? "#" + std::to_string(id) : "null"; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
// Null when the argument is absent or not text, so callers can test and read it without a separate
// bounds check.
const std::string* textArg(const std::vector<JavaValue>& args, size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}
// An absent argument, one of another type and a null object all give 0, which find() turns into
// nullptr.
int objectArg(const std::vector<JavaValue>& args, size_t i) {
    const auto* o = i < args.size() ? std::get_if<AndroidJavaObject>(&args[i]) : nullptr;
    return o ? o->id() : 0;
}
}  // namespace

AndroidStub& androidStub() { return Engine::get().service<AndroidStub>(); }

AndroidStub::AndroidStub() {
    setStaticString(kIntent, "ACTION_SEND", "android.intent.action.SEND");
    // startActivity() looks up the two EXTRA_ names to find the extras, so without one of them
    // that part of the share stays empty.
    setStaticString(kIntent, "EXTRA_SUBJECT", "android.intent.extra.SUBJECT");
    setStaticString(kIntent, "EXTRA_TEXT", "android.intent.extra.TEXT");
}

void AndroidStub::setStaticString(std::string_view className, std::string_view field, std::string value) {
    statics_[key(className, field)] = std::move(value);
}

AndroidStub::JavaObject* AndroidStub::find(int id) {
    return id > 0 && size_t(id) <= objects_.size() ? &objects_[size_t(id) - 1] : nullptr;
}

std::string AndroidStub::className(int id) const {
    return id > 0 && size_t(id) <= objects_.size() ? objects_[size_t(id) - 1].className : std::string();
}

int AndroidStub::add(std::string_view className) {
    objects_.emplace_back();
    objects_.back().className = className;
    return int(objects_.size());
}

std::string AndroidStub::describe(const std::vector<JavaValue>& args) const {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        // std::get throws for other types, so a new alternative in JavaValue needs its own branch.
        if (const auto* s = std::get_if<std::string>(&args[i])) out += quoted(*s);
        else out += ref(std::get<AndroidJavaObject>(args[i]).id());
    }
    return out;
}

int AndroidStub::newObject(std::string_view className) {
    const int id = add(className);
    log_.push_back("new " + std::string(className) + " -> " + ref(id));
    return id;
}

std::string AndroidStub::getStaticString(std::string_view className, std::string_view field) {
    auto it = statics_.find(key(className, field));
    std::string value = it == statics_.end() ? std::string() : it->second;
    if (it == statics_.end()) log::warning("No Java static field " + key(className, field) + " in the stand-in");
    log_.push_back(key(className, field) + " -> " + quoted(value));
    return value;
}

int AndroidStub::getStaticObject(std::string_view className, std::string_view field) {
    int id = 0;
    if (className == kAndroidPlayerClass && field == "currentActivity") {
        // Created on first use and then reused, so each request gets the same id; add() writes no
        // "new" line to the log.
        if (!activity_) activity_ = add("android.app.Activity");
        id = activity_;
    }
    log_.push_back(key(className, field) + " -> " + ref(id));
    return id;
}

int AndroidStub::call(int object, std::string_view method, const std::vector<JavaValue>& args) {
    // Logged before the lookup, so a call on a null object is recorded too.
    log_.push_back(ref(object) + "." + std::string(method) + "(" + describe(args) + ")");
    JavaObject* self = find(object);
    if (!self) {
        log::warning("Java call " + std::string(method) + " on a null object");
        return 0;
    }
    // A known method with missing or unsuitable arguments changes nothing, and neither does an
    // unknown method; both still leave their log line.
    if (method == "setAction" && textArg(args, 0)) self->action = *textArg(args, 0);
    else if (method == "setType" && textArg(args, 0)) self->type = *textArg(args, 0);
    else if (method == "putExtra" && textArg(args, 0) && textArg(args, 1)) self->extras[*textArg(args, 0)] = *textArg(args, 1);
    else if (method == "startActivity")
        if (JavaObject* intent = find(objectArg(args, 0))) startActivity(*intent);
    return 0;
}

int AndroidStub::callStatic(std::string_view className, std::string_view method, const std::vector<JavaValue>& args) {
    int result = 0;
    if (className == kIntent && method == "createChooser" && find(objectArg(args, 0))) {
        result = add(kIntent);
        // Fetched after add(), so the append cannot invalidate the reference.
        JavaObject& chooser = *find(result);
        // The chooser keeps only the id of its target, so changes made to the intent before
        // startActivity() still count.
        chooser.chooserTarget = objectArg(args, 0);
        if (const std::string* title = textArg(args, 1)) chooser.chooserTitle = *title;
    }
    std::string line = key(className, method) + "(" + describe(args) + ")";
    if (result) line += " -> " + ref(result);
    log_.push_back(std::move(line));
    return result;
}

void AndroidStub::startActivity(const JavaObject& started) {
    const JavaObject* intent = &started;
    AndroidShare share;
    if (started.chooserTarget) {
        share.chooserTitle = started.chooserTitle;
        intent = find(started.chooserTarget);
        if (!intent) return;
    }
    auto extra = [&](std::string_view field) {
        // Goes through the constant's value: EXTRA_TEXT gives "android.intent.extra.TEXT", the
        // name under which putExtra is expected to have stored the text. A missing name or extra
        // gives an empty string.
        auto name = statics_.find(key(kIntent, field));
        if (name == statics_.end()) return std::string();
        auto it = intent->extras.find(name->second);
        return it == intent->extras.end() ? std::string() : it->second;
    };
    share.action = intent->action;
    share.type = intent->type;
    share.subject = extra("EXTRA_SUBJECT");
    share.text = extra("EXTRA_TEXT");
    shares_.push_back(share);
    if (shareHandler_) {
        shareHandler_(share);
    } else {
        // Off the phone the invitation goes to the clipboard, with a word to the player.
        app().copyToClipboard(share.text);
        app().showNotice(kShareNotice);
    }
    if (focusRoundTrip) {
        // Focus is lost and regained within this call, after the share has been delivered, as if
        // another app had been in front.
        app().setFocus(false);
        app().setFocus(true);
    }
}

}  // namespace eng
