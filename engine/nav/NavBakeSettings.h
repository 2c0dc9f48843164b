#pragma once
// How the navigation mesh is baked: the voxel grid and the agent the mesh is made for.
// Lengths in metres, angles in degrees.
namespace eng {

struct NavBakeSettings {
    // Horizontal size of a voxel. Smaller follows obstacle outlines more closely and bakes slower.
    float cellSize = 0.15f;
    // Vertical size of a voxel; surface heights are accurate to about this much.
    float cellHeight = 0.1f;
    // The agent the mesh is made for: the mesh keeps at least `agentRadius` (rounded up to whole
    // cells) away from obstacles and floor edges, leaves out places with less head room than
    // `agentHeight`, joins surfaces that differ by at most `agentMaxClimb` in height and leaves out
    // surfaces steeper than `agentMaxSlope`. Agents wider than `agentRadius` may brush obstacles.
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Walkable islands smaller than this (square metres) are dropped.
    float minRegionArea = 1.0f;
    // Regions smaller than this (square metres) are merged into their neighbours when possible.
    float mergeRegionArea = 9.0f;
    // Longest edge of a mesh polygon along the mesh border.
    float maxEdgeLength = 12.0f;
};

}  // namespace eng
