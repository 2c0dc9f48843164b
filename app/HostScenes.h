#pragma once
// The host's own scenes, always registered, so the host can be tried and measured without the game:
//  - "HostTest": a floor, a few coloured shapes (one highlighted), a price tag, a first-person player
//    who walks and looks with the host's controls, a UI panel with a label, a button that counts its presses
//    (and clicks) and a slider that fills over time, and music.
//  - "HostShelves": a store-sized hall of shelves with about three thousand products and price tags,
//    for frame-time measurements (--scene HostShelves --frames 300).
// Both are registered far past the game's build indices, so they never shadow the game's first scene.
namespace host {

inline constexpr int kHostTestBuildIndex = 1000;
inline constexpr int kHostShelvesBuildIndex = 1001;

void registerHostScenes();

}  // namespace host
