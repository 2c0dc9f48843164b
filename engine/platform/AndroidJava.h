#pragma once
// Calls into the phone's Java layer. There is no Java here: every object, field read and call goes to
// the recording stand-in AndroidStub (see AndroidStub.h), which keeps enough state to understand a
// share intent and hands its text to the host.
//
//   AndroidJavaClass intentClass("android.content.Intent");
//   AndroidJavaObject intent("android.content.Intent");
//   intent.call("setAction", intentClass.getStaticString("ACTION_SEND"));
//   intent.call("setType", "text/plain");
//   intent.call("putExtra", intentClass.getStaticString("EXTRA_TEXT"), message);
//   AndroidJavaObject activity = AndroidJavaClass(kAndroidPlayerClass).getStaticObject("currentActivity");
//   AndroidJavaObject chooser = intentClass.callStaticObject("createChooser", intent, "Share Via");
//   activity.call("startActivity", chooser);
//
// Arguments are texts or objects. Objects are handles into the stub's table; they stay valid until
// Engine::reset(). Main thread only.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// The engine's player class; its static field "currentActivity" is the running activity.
inline constexpr const char* kAndroidPlayerClass = "org.engine.player.PlayerActivity";

class AndroidJavaObject;
using JavaValue = std::variant<std::string, AndroidJavaObject>;

class AndroidJavaObject {
public:
    // A null object.
    AndroidJavaObject() = default;
    // A new instance of `className` made with its no-argument constructor.
    explicit AndroidJavaObject(std::string_view className);

    // Instance method without a result.
    template <class... Args>
    void call(std::string_view method, const Args&... args);
    // Instance method returning an object (null when the stub knows no result).
    template <class... Args>
    AndroidJavaObject callObject(std::string_view method, const Args&... args);

    int id() const { return id_; }
    std::string className() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const AndroidJavaObject&) const = default;

private:
    // Internal: wraps an object of the stub's table; only the two Java faces make one from an id.
    friend class AndroidJavaClass;
    static AndroidJavaObject fromId(int id) {
        AndroidJavaObject o;
        o.id_ = id;
        return o;
    }

    void callWith(std::string_view method, std::vector<JavaValue> args) const;
    AndroidJavaObject callObjectWith(std::string_view method, std::vector<JavaValue> args) const;
    int id_ = 0;
};

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string_view className) : className_(className) {}
    const std::string& className() const { return className_; }

    // A static text field ("" when the stub knows none, with a warning).
    std::string getStaticString(std::string_view field) const;
    // A static object field (null when the stub knows none).
    AndroidJavaObject getStaticObject(std::string_view field) const;
    template <class... Args>
    void callStatic(std::string_view method, const Args&... args);
    template <class... Args>
    AndroidJavaObject callStaticObject(std::string_view method, const Args&... args);

private:
    void callStaticWith(std::string_view method, std::vector<JavaValue> args) const;
    AndroidJavaObject callStaticObjectWith(std::string_view method, std::vector<JavaValue> args) const;
    std::string className_;
};

namespace detail {
inline JavaValue toJava(const AndroidJavaObject& o) { return o; }
inline JavaValue toJava(std::string_view s) { return std::string(s); }
inline JavaValue toJava(const std::string& s) { return s; }
inline JavaValue toJava(const char* s) { return std::string(s); }
}  // namespace detail

template <class... Args>
void AndroidJavaObject::call(std::string_view method, const Args&... args) {
    callWith(method, {detail::toJava(args)...});
}
template <class... Args>
AndroidJavaObject AndroidJavaObject::callObject(std::string_view method, const Args&... args) {
    return callObjectWith(method, {detail::toJava(args)...});
}
template <class... Args>
void AndroidJavaClass::callStatic(std::string_view method, const Args&... args) {
    callStaticWith(method, {detail::toJava(args)...});
}
template <class... Args>
AndroidJavaObject AndroidJavaClass::callStaticObject(std::string_view method, const Args&... args) {
    return callStaticObjectWith(method, {detail::toJava(args)...});
}

}  // namespace eng
