#pragma once
// The layers of the game's scenes and the masks the view ray uses.
#include <cstdint>

namespace game::layers {

inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Pickable = 6;  // everything the dustbin accepts: garbage, loose newspapers, crates
inline constexpr int WindowPaper = 7;
inline constexpr int Laptop = 8;
inline constexpr int StoreSign = 9;
inline constexpr int PriceSpot = 10;
inline constexpr int Counter = 11;
inline constexpr int CounterProduct = 12;
inline constexpr int Player = 13;
inline constexpr int Customer = 14;
inline constexpr int PlayerZone = 15;  // the shelf zones, which see only the player

constexpr uint32_t mask(int layer) { return 1u << layer; }

// Names the layers and sets the engine tables the game relies on (layer names, collision rules).
void configure();

}  // namespace game::layers
