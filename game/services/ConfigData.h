#pragma once
// The remote setting of the game, also the JSON form of the remote value "all_Game_data":
// {"AdActive":true}. Parsing accepts only a JSON object whose "AdActive", when present, is a JSON
// boolean; other members are ignored, a missing "AdActive" keeps the default (true), and anything
// else is refused.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ConfigData {
    bool AdActive = true;

    // {"AdActive":true}
    std::string toJson() const;
    // nullopt for text that is not such an object; `why` (optional) tells why, without echoing it.
    static std::optional<ConfigData> fromJson(std::string_view text, std::string* why = nullptr);
};

}  // namespace game
