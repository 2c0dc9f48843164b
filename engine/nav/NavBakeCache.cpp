/*
 * Serves finished mesh tiles by the bytes of their bake inputs, holding a few in memory and
 * mirroring them in one file. Lookup and insertion both check first whether the preferences file
 * now lives in another directory and, if so, merge in the cache file found there. A lookup moves
 * its hit to the back of the list, and an insertion into a full list evicts the front. Only an
 * insertion writes the file.
 */
#include "engine/nav/NavBakeCache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/FileWriter.h"
#include "engine/prefs/Preferences.h"

namespace eng {

namespace {

constexpr char kMagic[8] = {'N', 'A', 'V', 'M', 'E', 'S', 'H', '1'};
// Larger than any store's mesh; a size beyond it means a damaged file.
constexpr uint64_t kMaxBytes = uint64_t(64) << 20;

// One hash runs on from the key into the tile, so a single value covers both. Xor and
// multiplication by an odd number are reversible, so one altered byte always changes the result.
uint64_t checksum(const NavBakeCache::Bytes& a, const NavBakeCache::Bytes& b) {
    uint64_t h = 14695981039346656037ull;
    for (const auto* bytes : {&a, &b})
        for (unsigned char c : *bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

void put(std::string& out, uint64_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Needs at <= in.size(), or the unsigned subtraction wraps; load() ensures it by checking the
// magic first. With 100 bytes and at 98, only 2 are left, so it fails and leaves at and v
// unchanged.
bool take(const std::string& in, size_t& at, uint64_t& v) {
    if (in.size() - at < sizeof v) return false;
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return true;
}

bool take(const std::string& in, size_t& at, uint64_t size, NavBakeCache::Bytes& out) {
    // Comparing with the bytes left, instead of adding size to at, cannot overflow however large a
    // damaged size is.
    if (size > kMaxBytes || in.size() - at < size) return false;
    out.assign(in.begin() + std::ptrdiff_t(at), in.begin() + std::ptrdiff_t(at + size));
    at += size_t(size);
    return true;
}

}  // namespace

// Raw bytes are copied, so box order counts: the same boxes listed differently make another key.
NavBakeCache::Bytes NavBakeCache::keyOf(const std::vector<NavBox>& boxes, const NavBakeSettings& s) {
    Bytes key(sizeof(NavBakeSettings) + boxes.size() * (sizeof(Mat4) + 1));
    unsigned char* out = key.data();
    std::memcpy(out, &s, sizeof s);
    out += sizeof s;
    for (const NavBox& b : boxes) {
        std::memcpy(out, &b.boxToWorld, sizeof(Mat4));
        out += sizeof(Mat4);
        *out++ = b.walkable ? 1 : 0;
    }
    return key;
}

NavBakeCache& NavBakeCache::get() {
    static NavBakeCache cache;
    return cache;
}

// The result points into entries_, so it must be used before the next find() or add(), which may
// move or erase entries.
const NavBakeCache::Bytes* NavBakeCache::find(const Bytes& key) {
    follow();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].key == key) {
            std::rotate(entries_.begin() + std::ptrdiff_t(i), entries_.begin() + std::ptrdiff_t(i) + 1, entries_.end());
            return &entries_.back().tile;
        }
    return nullptr;
}

void NavBakeCache::add(Bytes key, Bytes tile) {
    follow();
    if (entries_.size() == kEntries) entries_.erase(entries_.begin());
    entries_.push_back({std::move(key), std::move(tile)});
    save();
}

void NavBakeCache::follow() {
    const std::filesystem::path& prefsFile = prefs().filePath();
    const std::filesystem::path file = prefsFile.empty() ? std::filesystem::path() : prefsFile.parent_path() / fileName;
    if (followed_ && file == file_) return;
    followed_ = true;
    file_ = file;
    // Bakes made for another directory stay in memory: they are as good there.
    if (!file_.empty()) load();
}

void NavBakeCache::load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // nothing baked here yet
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Entry> loaded;
    size_t at = sizeof kMagic;
    uint64_t count = 0;
    bool sound = data.size() >= sizeof kMagic && std::memcmp(data.data(), kMagic, sizeof kMagic) == 0 &&
                 take(data, at, count) && count <= kEntries;
    for (uint64_t i = 0; sound && i < count; ++i) {
        uint64_t keySize = 0, tileSize = 0, sum = 0;
        Entry e;
        sound = take(data, at, keySize) && take(data, at, tileSize) && take(data, at, sum) &&
                take(data, at, keySize, e.key) && take(data, at, tileSize, e.tile) && checksum(e.key, e.tile) == sum;
        if (sound) loaded.push_back(std::move(e));
    }
    // Nothing is merged until the whole file has parsed; leftover bytes after the last entry count
    // as damage too.
    if (!sound || at != data.size()) {
        log::warning("Navigation mesh cache " + file_.string() + " is damaged; the mesh is baked again");
        return;
    }
    for (Entry& e : loaded) {
        // Keeps one slot per key when the file and memory hold the same bake.
        std::erase_if(entries_, [&](const Entry& mine) { return mine.key == e.key; });
        entries_.insert(entries_.begin(), std::move(e));
    }
    while (entries_.size() > kEntries) entries_.erase(entries_.begin());
}

// The field order must match what load() reads: both sizes and the checksum come before the bytes
// they describe.
void NavBakeCache::save() const {
    if (file_.empty()) return;
    std::string out(kMagic, sizeof kMagic);
    put(out, entries_.size());
    for (const Entry& e : entries_) {
        put(out, e.key.size());
        put(out, e.tile.size());
        put(out, checksum(e.key, e.tile));
        out.append(e.key.begin(), e.key.end());
        out.append(e.tile.begin(), e.tile.end());
    }
    replaceFile(file_, out);
}

}  // namespace eng
