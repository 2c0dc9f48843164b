#pragma once
// Who the game is to the platform: its store listing, its privacy-policy page and the folder of its
// saved game. Handed to the engine and the host at start-up.
namespace game::identity {

inline constexpr const char* kIdentifier = "com.brindlewick.supermarket";
inline constexpr const char* kPrivacyPage = "https://brindlewick.example.com/privacy";
inline constexpr const char* kDataFolder = "brindlewick";

}  // namespace game::identity
