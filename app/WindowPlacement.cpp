/*
 * Reads and writes the window state as one JSON object. Loading starts from the defaults and
 * replaces only what passes its check, while one shared flag collects the bad members, so a single
 * warning covers them all. A missing member keeps its default without a warning.
 */
#include "app/WindowPlacement.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/FileWriter.h"

namespace host {
namespace {

// The member `key` when it is an integer in [low, high]; nullopt when it is missing. A member that is
// present but wrong sets `bad`.
std::optional<int> readInt(const eng::json::Value& doc, const char* key, int low, int high, bool& bad) {
    if (!doc.contains(key)) return std::nullopt;
    const std::optional<int> v = eng::json::asInt(doc[key]);
    // Both limits are allowed: with a low of 320, 320 passes and 319 sets `bad`.
    if (!v || *v < low || *v > high) {
        bad = true;
        return std::nullopt;
    }
    return v;
}

}  // namespace

WindowPlacement loadWindowPlacement(const std::filesystem::path& file, const WindowPlacement& defaults) {
    std::error_code ec;
    // Given an error code, exists() reports a failed check as false instead of throwing, so that
    // case also gives the defaults.
    if (!std::filesystem::exists(file, ec)) return defaults;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const eng::json::Result parsed = eng::json::parse(text.str());
    // A file that fails to open yields just empty text, so the stream is tested as well as the
    // parse.
    if (!in || !parsed || !parsed.value.is_object()) {
        eng::log::warning("The window settings in " + file.string() + " cannot be read (" +
                          (parsed ? std::string("not an object") : parsed.error) + "); using the defaults");
        return defaults;
    }
    const eng::json::Value& doc = parsed.value;
    WindowPlacement p = defaults;
    bool bad = false;
    const auto width = readInt(doc, "width", WindowPlacement::kMinSide, WindowPlacement::kMaxSide, bad);
    const auto height = readInt(doc, "height", WindowPlacement::kMinSide, WindowPlacement::kMaxSide, bad);
    // Sizes count only as a pair: a width of 1600 with a height of 50 keeps both defaults, rather
    // than mixing two shapes.
    if (width && height) {
        p.width = *width;
        p.height = *height;
    }
    // Negative offsets are valid, as on a desktop with a monitor left of the main one.
    const auto x = readInt(doc, "x", -WindowPlacement::kMaxOffset, WindowPlacement::kMaxOffset, bad);
    const auto y = readInt(doc, "y", -WindowPlacement::kMaxOffset, WindowPlacement::kMaxOffset, bad);
    if (x && y) {
        p.x = x;
        p.y = y;
    }
    if (doc.contains("fullscreen")) {
        if (doc["fullscreen"].is_boolean())
            p.fullscreen = doc["fullscreen"].get<bool>();
        else
            bad = true;
    }
    if (bad) eng::log::warning("Some window settings in " + file.string() + " are out of range; using the defaults for them");
    return p;
}

bool saveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    eng::json::Value doc = {{"width", placement.width}, {"height", placement.height},
                            {"fullscreen", placement.fullscreen}};
    // Half a position is not written, matching the loader, which takes x and y only together.
    if (placement.x && placement.y) {
        doc["x"] = *placement.x;
        doc["y"] = *placement.y;
    }
    return eng::replaceFileDurably(file, eng::json::dumpPretty(doc) + '\n');
}

}  // namespace host
