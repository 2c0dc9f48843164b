#pragma once
// Per-class tables of methods that delayed calls can name.
//
//   // in Equip.cpp
//   static const bool registered = eng::registerInvokable<Equip>({
//       {"ShowStock", &Equip::ShowStock},
//       {"waitforAnim", &Equip::waitforAnim},
//   });
//   ...
//   invoke("ShowStock", 0.1f);
#include <functional>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>

namespace eng {

class Behaviour;

namespace detail {
void registerInvokableMethod(std::type_index type, std::string name, std::function<void(Behaviour&)> call);
const std::function<void(Behaviour&)>* findInvokableMethod(std::type_index type, const std::string& name);
}  // namespace detail

template <class T>
bool registerInvokable(std::initializer_list<std::pair<const char*, void (T::*)()>> methods) {
    for (auto& [name, method] : methods) {
        auto m = method;
        detail::registerInvokableMethod(typeid(T), name, [m](Behaviour& b) { (static_cast<T&>(b).*m)(); });
    }
    return true;
}

}  // namespace eng
