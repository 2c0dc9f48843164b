/*
 * Keeps typed values in a sorted map and moves them to and from one JSON file, or a second
 * in-memory map when no file is set. Saving turns the whole map into text, and saved_ then records
 * what was handed over so that changes can be detected. Loading waits for pending writes, reads
 * the bytes into loadedText_, decodes them entry by entry and runs the load check last.
 * loadedText_ must outlive that check, because the backup copy is written from it.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/FileWriter.h"
#include "engine/text/NumberText.h"
#include "engine/text/UtcText.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

// readFile() accepts this version alone, so raising it makes existing files get moved aside unless
// reading learns the former number too.
constexpr int formatVersion = 1;

std::string errnoText() { return std::strerror(errno); }

// Shortest text that reads back as the same float bits (sign of zero, infinities included).
std::string floatText(float value) {
    char buf[32];
    // to_chars writes no terminator, so the end comes from res.ptr; 32 bytes exceed the longest
    // float text, such as "-1.1754944e-38".
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus readWholeFile(const fs::path& path, std::string& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = errnoText();
        return ReadStatus::Failed;
    }
    out.clear();
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before close(), which may change errno.
            error = errnoText();
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// The store's value type.
using StoredValue = std::variant<int, float, std::string>;

// The typed value of one file entry, or nullopt with the reason in `why`.
std::optional<StoredValue> decodeEntry(const json::Value& entry, std::string& why) {
    if (!entry.is_object()) {
        why = std::string("it is a JSON ") + entry.type_name() + ", not an object";
        return std::nullopt;
    }
    const std::string type = json::getString(entry, "type", "");
    const auto it = entry.find("value");
    if (it == entry.end()) {
        why = "it has no value";
        return std::nullopt;
    }
    const json::Value& value = *it;
    if (type == "int") {
        if (auto i = json::asInt(value)) return StoredValue(*i);
        why = "the value is not an integer that fits an int";
    } else if (type == "float") {
        // floatText() writes floats as strings, since JSON numbers cannot express inf or nan. A
        // string that does not parse falls through to the reason below.
        if (value.is_string()) {
            if (auto f = text::parseFloat(value.get<std::string>())) return StoredValue(*f);
        } else if (auto f = json::asFloat(value)) {
            return StoredValue(*f);
        }
        why = "the value is not a number";
    } else if (type == "string") {
        if (value.is_string()) return StoredValue(value.get<std::string>());
        why = "the value is not a string";
    } else {
        why = "unknown type " + log::quoted(type, 16);
    }
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------- values

template <class T>
const T* Preferences::find(std::string_view key) const {
    // std::less<> allows the lookup without building a std::string. get_if gives null for another
    // type: after setInt("a", 1), getFloat("a", 2) returns 2.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class T>
void Preferences::set(std::string_view key, T value) {
    const auto it = values_.find(key);
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Preferences::reset() {
    values_.clear();
    saved_.clear();
    keptCopy_.clear();
}

bool Preferences::sameValues(const Map& a, const Map& b) {
    if (a.size() != b.size()) return false;
    // Both maps share one sort order, so equal contents line up pair by pair; the size check keeps
    // ib inside its map.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        // Floats compare by bits, so that -0 vs 0 and NaN count as they will be stored.
        if (const float* fa = std::get_if<float>(&ia->second)) {
            // With ==, a stored NaN would count as changed forever and a change from 0 to -0 would
            // be missed.
            if (std::bit_cast<std::uint32_t>(*fa) != std::bit_cast<std::uint32_t>(std::get<float>(ib->second)))
                return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

// saveInBackground() updates saved_ before the write ends, so the comparison alone would miss a
// write that fails later.
bool Preferences::hasUnsavedChanges() const { return writer_.lastFailed() || !sameValues(values_, saved_); }

// ---------------------------------------------------------------- lasting storage

bool Preferences::save() {
    if (!file_.empty()) {
        // An older background write must finish first, or its rename could land after this one and
        // bring back older values.
        writer_.wait();
        if (!replaceFileDurably(file_, fileText())) return false;
    }
    saved_ = values_;
    return true;
}

void Preferences::saveInBackground() {
    if (!file_.empty()) writer_.write(file_, fileText());
    saved_ = values_;
}

void Preferences::waitForWrites() { writer_.wait(); }

bool Preferences::load() {
    keptCopy_.clear();
    damaged_ = false;
    if (file_.empty()) {
        // Without a file, saved_ stands for the storage: unsaved changes are dropped and the load
        // check does not run.
        values_ = saved_;
        return true;
    }
    // A running write still needs its .tmp file, which the next step deletes, and reading early
    // could miss values already handed over.
    writer_.wait();
    removeStaleTemporary();
    damaged_ = !readFile();
    // Copied before the load check, so a value the check discards counts as an unsaved change.
    saved_ = values_;
    if (loadCheck_) loadCheck_(*this);
    loadedText_.clear();
    loadedText_.shrink_to_fit();
    // Evaluated last because discard() can set damaged_ during the check.
    return !damaged_;
}

// A temporary file is left only by a save that was cut short; the file it was to replace is intact.
void Preferences::removeStaleTemporary() const {
    const fs::path tmp = file_.string() + ".tmp";
    if (::unlink(tmp.c_str()) == 0) log::info("Removed the unfinished save " + tmp.string());
}

std::string Preferences::fileText() const {
    json::Value entries = json::Value::object();
    for (const auto& [key, value] : values_) {
        // A new variant alternative needs a branch here and in decodeEntry(); the last branch
        // takes the rest for strings, and std::get would throw.
        if (const int* i = std::get_if<int>(&value)) entries[key] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            entries[key] = {{"type", "float"}, {"value", floatText(*f)}};
        else entries[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    json::Value doc = json::Value::object();
    doc["version"] = formatVersion;
    doc["values"] = std::move(entries);
    return json::dumpPretty(doc) + "\n";
}

// A name for a kept copy that no earlier copy has taken.
std::string Preferences::brokenCopyPath() const {
    const std::string base = file_.string() + ".broken-" + text::utcNowText("%Y%m%d-%H%M%S");
    std::string target = base;
    std::error_code ec;
    // The stamp counts whole seconds, so a second copy within one gets "-2" and the next "-3".
    // With ec, a failing check counts as absent and ends the loop.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    return target;
}

void Preferences::moveAside(std::string_view reason) {
    const std::string target = brokenCopyPath();
    const std::string what = "Preferences file " + file_.string() + " is unreadable (" + std::string(reason) + ")";
    if (::rename(file_.c_str(), target.c_str()) == 0) {
        keptCopy_ = target;
        log::warning(what + "; moved it to " + target + " and starting from defaults");
    } else {
        log::error(what + " and could not be moved to " + target + " (" + errnoText() + "); starting from defaults");
    }
}

void Preferences::keepCopy() {
    // One copy serves a whole load, however many entries are dropped. Once load() has released the
    // text, a later discard() drops the value without a copy.
    if (!keptCopy_.empty() || loadedText_.empty()) return;
    const std::string target = brokenCopyPath();
    if (!replaceFileDurably(target, loadedText_)) return;
    keptCopy_ = target;
    log::warning("Kept a copy of the preferences file as it was as " + target);
}

void Preferences::discard(std::string_view key, std::string_view why) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    damaged_ = true;
    log::warning("Preferences file " + file_.string() + ": dropped the value of " + log::quoted(key) + ": " +
                 std::string(why));
    keepCopy();
}

bool Preferences::readFile() {
    values_.clear();
    std::string& text = loadedText_;
    std::string error;
    switch (readWholeFile(file_, text, error)) {
        case ReadStatus::Missing: return true;
        case ReadStatus::Failed: moveAside(error); return false;
        case ReadStatus::Ok: break;
    }

    const json::Result parsed = json::parseTolerant(text);
    if (!parsed) {
        moveAside(parsed.error);
        return false;
    }
    const json::Value& doc = parsed.value;
    // Each test makes the next one valid: contains() comes before [], which on a const document
    // needs the key to exist.
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        moveAside("no \"values\" object");
        return false;
    }
    // -1 differs from formatVersion, so a file without a version is refused as well.
    const int version = json::getInt(doc, "version", -1);
    if (version != formatVersion) {
        const json::Value v = doc.value("version", json::Value());
        moveAside("unknown version " + (v.is_number() ? json::dump(v) : std::string("of type ") + v.type_name()));
        return false;
    }

    int skipped = 0;
    for (const auto& [key, entry] : doc["values"].items()) {
        std::string why;
        if (std::optional<Value> decoded = decodeEntry(entry, why)) {
            values_.emplace(key, std::move(*decoded));
        } else {
            ++skipped;
            log::warning("Preferences file " + file_.string() + ": skipped the entry " + log::quoted(key) + ": " + why);
        }
    }
    if (skipped > 0) keepCopy();
    // One bad entry among ten leaves nine values in the store, yet the result is false.
    return skipped == 0;
}

// ---------------------------------------------------------------- location

bool Preferences::setDataDirectory(const fs::path& dir) {
    // load() replaces the current values, so call save() first to keep them in the file used so
    // far.
    file_ = dir / fileName;
    return load();
}

bool Preferences::useUserDataDirectory(std::string_view folder) {
    const fs::path dir = userDataDirectory(folder);
    if (dir.empty()) {
        log::warning("Neither XDG_DATA_HOME nor HOME is set; preferences are kept in memory only");
        return false;
    }
    return setDataDirectory(dir);
}

// saved_ stays too, so a later load() returns to the values last saved or loaded.
void Preferences::useMemoryOnly() { file_.clear(); }

fs::path Preferences::userDataDirectory(std::string_view folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored and the next variable tried: XDG_DATA_HOME=data with HOME=/home/u
    // and folder "g" gives /home/u/.local/share/g.
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / folder;
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / folder;
    return {};
}

Preferences& prefs() {
    static Preferences instance;
    return instance;
}

}  // namespace eng
