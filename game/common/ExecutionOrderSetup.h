#pragma once
// The order of first-frame and every-frame steps of the store's behaviours (lower first; the rest
// run after them, at 1000). Scene start needs the dustbin before the tutorial before the player's
// targeting, and the laptop with its rack and crate restore before the shelf zones.
// Each class registers its own priority in its .cpp:
//   static const bool ordered = (eng::ExecutionOrder::set<Equip>(game::order::Equip), true);
namespace game::order {
inline constexpr int Garbagebin = -100;
inline constexpr int Tutorial = -90;
inline constexpr int GameManager = -80;
inline constexpr int Equip = -70;
inline constexpr int PlaceProduct = -60;
inline constexpr int SameValues = -50;
inline constexpr int SetPrice = -40;
inline constexpr int LevelSystem = -30;
inline constexpr int AllCustomers = -20;
inline constexpr int AiCustomer = -10;
}  // namespace game::order
