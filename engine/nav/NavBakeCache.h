#pragma once
// Internal to engine/nav: recent bakes by their exact inputs, kept in memory and in the file
// navmesh.cache beside the saved game, so that a scene loaded again, or the game started again, gets
// its mesh without voxelising it again. The tile data is what a fresh bake produces, byte for byte.
// A damaged or unreadable file is logged and ignored (the mesh is baked again and the file rewritten).
#include <filesystem>
#include <vector>

#include "engine/nav/NavMeshBaker.h"

namespace eng {

class NavBakeCache {
public:
    using Bytes = std::vector<unsigned char>;
    static NavBakeCache& get();
    // The exact inputs of a bake, as bytes: equal keys bake equal meshes.
    static Bytes keyOf(const std::vector<NavBox>& boxes, const NavBakeSettings& settings);

    // The tile baked from `key`, or nullptr.
    const Bytes* find(const Bytes& key);
    // Keeps a fresh bake (and writes the file when the saved game lives in a directory).
    void add(Bytes key, Bytes tile);

    static constexpr const char* fileName = "navmesh.cache";

private:
    static constexpr size_t kEntries = 4;
    struct Entry {
        Bytes key, tile;
    };
    // Follows the saved game's directory: a new one brings its own file.
    void follow();
    void load();
    void save() const;

    std::vector<Entry> entries_;  // most recent last
    std::filesystem::path file_;  // empty: memory only
    bool followed_ = false;
};

}  // namespace eng
