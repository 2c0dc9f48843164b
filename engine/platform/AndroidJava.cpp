/*
 * Passes object creation, field reads and calls on to androidStub(), keeping nothing of its own
 * but an object's table id or a class's name, so copies of a handle refer to the same stub object.
 */
#include "engine/platform/AndroidJava.h"

#include "engine/standins/AndroidStub.h"

namespace eng {

AndroidJavaObject::AndroidJavaObject(std::string_view className) : id_(androidStub().newObject(className)) {}

std::string AndroidJavaObject::className() const { return androidStub().className(id_); }

void AndroidJavaObject::callWith(std::string_view method, std::vector<JavaValue> args) const {
    // The id that call() returns is dropped here; callObjectWith makes the same stub call and
    // keeps it.
    androidStub().call(id_, method, args);
}

AndroidJavaObject AndroidJavaObject::callObjectWith(std::string_view method, std::vector<JavaValue> args) const {
    // An id of 0 becomes a null object, which tests false.
    return fromId(androidStub().call(id_, method, args));
}

std::string AndroidJavaClass::getStaticString(std::string_view field) const {
    return androidStub().getStaticString(className_, field);
}

AndroidJavaObject AndroidJavaClass::getStaticObject(std::string_view field) const {
    return AndroidJavaObject::fromId(androidStub().getStaticObject(className_, field));
}

void AndroidJavaClass::callStaticWith(std::string_view method, std::vector<JavaValue> args) const {
    androidStub().callStatic(className_, method, args);
}

AndroidJavaObject AndroidJavaClass::callStaticObjectWith(std::string_view method, std::vector<JavaValue> args) const {
    return AndroidJavaObject::fromId(androidStub().callStatic(className_, method, args));
}

}  // namespace eng
