#pragma once
// The preferences store: typed values (int, float, string) under arbitrary string keys, blanks
// included ("Slot 7"), kept in memory and written to lasting storage only by save().
//
// Reading and writing
// - getInt/getFloat/getString(key, fallback) return the stored value, or `fallback` when the key is
//   missing or was stored with another type.
// - setInt/setFloat/setString(key, value) replace the key's value (and its type) at once: the next
//   read anywhere sees it. Nothing is cached and nothing reaches the file until save() is called.
// - Keys are never deleted one by one; reset() clears everything.
//
// Where the values live
// - A fresh Preferences keeps its values in memory only, so a test can never touch the user's
//   files. save() and load() then work on an in-memory "saved" copy: load() brings back what the
//   last save() kept, which lets tests tell saved values from unsaved ones.
// - setDataDirectory(dir) switches to the file dir/prefs.json and loads it; the desktop host calls
//   useUserDataDirectory(the game's folder name) (or setDataDirectory for its data-directory option)
//   at start-up.
//
// The file (UTF-8 JSON, keys sorted):
//   {
//     "version": 1,
//     "values": {
//       "Slot 7":  {"type": "string", "value": "a b 5 0"},
//       "Sound":   {"type": "int",    "value": 1},
//       "Balance": {"type": "float",  "value": "2487.5"}
//     }
//   }
// A float is written as the shortest text that reads back bit-identical ("0.1", "-0", "1e-45",
// "inf", "nan"); a JSON number is accepted too when reading. An int must be a JSON integer that
// fits an int. Keys and strings should be UTF-8: other bytes are written as U+FFFD.
//
// save() writes prefs.json.tmp in the same directory, flushes it to disk and renames it over
// prefs.json, so a crash at any moment leaves either the old or the new file, never a mix.
//
// load(): a missing file means an empty store; a prefs.json.tmp left by a save cut short is
// removed. A file that cannot be read or is not of the shape above is renamed to
// prefs.json.broken-<UTC date-time> with a warning naming both paths, and the store starts empty. Single malformed entries of an otherwise sound file are skipped with a
// warning each: a wrong type, a number JSON cannot hold (1e400, NaN) or nesting too deep costs
// only the entry it sits in. Warnings quote keys cut short and escaped, never whole entries.
// Whenever an entry was skipped (or dropped by the load check), the file's original bytes are first
// copied to prefs.json.broken-<UTC date-time>, so no save can lose them; keptCopy() names it.
//
// Main thread only (the background writer works on a copy of the text).
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/FileWriter.h"

namespace eng {

class Preferences {
public:
    Preferences() = default;

    // --- values ---
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    std::string getString(std::string_view key, std::string_view fallback) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Number of keys currently held.
    size_t size() const { return values_.size(); }

    // --- lasting storage ---
    // Writes every value to lasting storage (see above). Returns false, with an error in the log,
    // when the file could not be written; the old file is then left as it was.
    bool save();

    // save() for the middle of play: the values are turned into the file's text at once (what the
    // store holds now is what gets written, and counts as saved), and the write, flush and rename
    // happen on a worker thread. A failed write is logged and makes hasUnsavedChanges() true again.
    void saveInBackground();
    // Returns once every background write has finished (save() and load() wait by themselves).
    void waitForWrites();

    // Replaces the values with what lasting storage holds. Returns false when the file was damaged
    // or unreadable (it has then been moved aside and the store is empty) or had skipped entries.
    bool load();

    // Clears every value and the saved copy; the file, if any, is untouched until the next save().
    void reset();

    // True when the values differ from those the last save() or load() left in lasting storage.
    bool hasUnsavedChanges() const;

    // --- damage found at load ---
    // A check run at the end of every load from a file, before anything else reads the values: it
    // discard()s values the program cannot use (the game sets it once, before the first load).
    using LoadCheck = std::function<void(Preferences&)>;
    void setLoadCheck(LoadCheck check) { loadCheck_ = std::move(check); }

    // Drops a loaded value as damaged: a warning naming the key (quoted) and `why`, and the file's
    // bytes kept as a copy as for a skipped entry. Meant for the load check; nothing if key is absent.
    void discard(std::string_view key, std::string_view why);

    // Where the last load kept the file's original bytes because something in it was skipped,
    // dropped or unreadable (prefs.json.broken-<UTC date-time>); empty when nothing was lost.
    const std::filesystem::path& keptCopy() const { return keptCopy_; }

    // --- location ---
    // Uses dir/prefs.json from now on and loads it (see load()). The directory is created on the
    // first save() if it does not exist.
    bool setDataDirectory(const std::filesystem::path& dir);

    // setDataDirectory(userDataDirectory(folder)); stays in memory, with a warning, if that is empty.
    bool useUserDataDirectory(std::string_view folder);

    // Back to memory only (the default); the current values stay.
    void useMemoryOnly();

    // The file in use; empty when the store is in memory only.
    const std::filesystem::path& filePath() const { return file_; }

    // $XDG_DATA_HOME/<folder>, else $HOME/.local/share/<folder>; empty if neither variable gives an
    // absolute path.
    static std::filesystem::path userDataDirectory(std::string_view folder);

    static constexpr const char* fileName = "prefs.json";

private:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    template <class T>
    void set(std::string_view key, T value);
    template <class T>
    const T* find(std::string_view key) const;

    std::string fileText() const;
    bool readFile();
    void removeStaleTemporary() const;
    std::string brokenCopyPath() const;
    void moveAside(std::string_view reason);
    void keepCopy();
    static bool sameValues(const Map& a, const Map& b);

    Map values_;
    Map saved_;  // what lasting storage holds, as far as this object knows
    std::filesystem::path file_;
    LoadCheck loadCheck_;
    std::string loadedText_;  // the file's bytes, while a load runs
    std::filesystem::path keptCopy_;
    bool damaged_ = false;
    BackgroundWriter writer_;
};

// The process-wide store used by the game (in memory until the host picks a directory).
Preferences& prefs();

}  // namespace eng
