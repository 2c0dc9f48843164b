#pragma once
// Animation state machine of a character, as far as game code drives it: boolean parameters by name
// ("walk", "pick", "place"). The host may read bools() to pick a pose; tests read the history.
//
//   animator->setBool("walk", true);
//   animator->getBool("walk");          // false for a parameter never set
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Animator : public ComponentOf<Animator> {
public:
    struct Change {
        uint64_t frame;
        std::string name;
        bool value;
    };

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }
    // Every setBool, also those that left the value as it was, in call order. Not copied.
    const std::vector<Change>& history() const { return history_.value; }
    void clearHistory() { history_.value.clear(); }

private:
    std::map<std::string, bool, std::less<>> bools_;
    NoCopy<std::vector<Change>> history_;
};

}  // namespace eng
