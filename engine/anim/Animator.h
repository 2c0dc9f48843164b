#pragma once
// Animation state machine of a character, as far as game code drives it: boolean parameters by name
// ("walk", "pick", "place"). The host may read bools() to pick a pose.
//
//   animator->setBool("walk", true);
//   animator->getBool("walk");          // false for a parameter never set
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

class Animator : public ComponentOf<Animator> {
public:
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

private:
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace eng
