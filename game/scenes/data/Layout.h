#pragma once
// Points of the gameplay site that the game's code itself relies on, and the layout of the site.
// The store floor is at y = 0.4; the player's root stands 1 m above its feet. The store front with its
// gate faces -z at z = -66; the interior spans x 84..106, z -64..-38; the road and the delivery bay
// lie south of the store, around z = -190.
#include "engine/core/Math.h"

namespace game::layout {

inline constexpr float kFloorY = 0.4f;

// The player's start pose and where a fallen player is put back.
inline constexpr eng::Vec3 kPlayerStart{100.2f, 1.4f, -69.71001f};
inline constexpr float kFallenBelowY = 1.320387f;
// Where the skip of the window stage puts the player.
inline constexpr eng::Vec3 kSkipWindowsPosition{92.63628f, 1.479985f, -57.33258f};
inline constexpr eng::Vec3 kSkipWindowsEuler{0, -360.636f, 0};
// The pose behind the checkout counter.
inline constexpr eng::Vec3 kCounterPosition{89.63348f, 2.0f, -42.69849f};
inline constexpr eng::Vec3 kCounterEuler{0, -244.403f, 0};
inline constexpr eng::Vec3 kYawAfterRackPurchase{0, -272, 0};
inline constexpr eng::Vec3 kYawAtTruckStart{0, -250, 0};

// Delivery drop points (world) and the crates' yaw there.
inline constexpr eng::Vec3 kDropPoint1{95.47003f, 1.31f, -190.7376f};
inline constexpr eng::Vec3 kDropPoint2{94.896f, 1.01f, -188.8876f};
inline constexpr float kCrateDropYaw = -16.98f;
inline constexpr float kCrateStackOffset = 0.3f;

// Hold poses (local to the hold point).
inline constexpr eng::Vec3 kHoldNews{0.1f, -0.38f, 0.713f};
inline constexpr eng::Vec3 kHoldCrate{0.02f, -0.13f, 0.28f};
inline constexpr eng::Vec3 kHoldCrateLocal{-0.03f, -0.37f, 0.64f};
inline constexpr eng::Vec3 kHoldGarbage{0.04f, -0.589f, 0.713f};
inline constexpr eng::Vec3 kHoldGarbageEuler{85, 0, 0};

// Customers' yaw in the fridge area.
inline constexpr eng::Vec3 kFridgeCustomerEuler{0, -18, 0};

}  // namespace game::layout
