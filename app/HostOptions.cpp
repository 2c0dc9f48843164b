/*
 * Turns the command line into a ParseResult and holds the texts the host prints. The argc overload
 * copies the arguments into strings and hands them to the vector overload, which walks them from
 * left to right and stops at the first one it can't accept, leaving the reason in error. Nothing
 * here prints or exits, so acting on help, version or an error is left to the caller.
 */
#include "app/HostOptions.h"

#include <charconv>
#include <functional>
#include <map>

#ifndef BRINDLEWICK_VERSION
#define BRINDLEWICK_VERSION "unknown"
#endif

namespace host {
namespace {

// Succeeds only if the whole text is one number in range for T: "12" passes, while "", "12a", "
// 12" and "+12" fail. from_chars takes a minus sign for signed types only, so "-1" fails for the
// unsigned seed.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Accepts "WxH", e.g. 1600x900.
bool parseSize(const std::string& text, int& w, int& h) {
    // The split is at the first x, so "1600x900x2" leaves "900x2" for the height, which
    // parseNumber refuses because of the rest after 900.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

// A repeated option overwrites its earlier value, so the last one wins. On an error the options
// keep what was stored so far, perhaps even the refused value, so check ok() before using them.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    HostOptions& o = r.options;
    using Taker = std::function<bool(const std::string&)>;
    // Options that take a value, with the check each value must pass.
    const std::map<std::string, Taker> valued = {
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--data-dir", [&](const std::string& v) { o.dataDir = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) {
             uint64_t s = 0;
             if (!parseNumber(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--frames", [&](const std::string& v) { return parseNumber(v, o.frames) && o.frames > 0; }},
        {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--size", [&](const std::string& v) { return o.sizeGiven = parseSize(v, o.width, o.height); }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        bool inlineValue = false;
        // Only the first = splits, so "--data-dir=/a=b" gives the value "/a=b". inlineValue is
        // kept apart from value so that "--scene=" counts as an empty value, which fails its
        // check, and does not swallow the next argument.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            inlineValue = true;
        }
        if (a == "--help" || a == "-h") { o.help = true; continue; }
        if (a == "--version") { o.version = true; continue; }
        if (a == "--offscreen") { o.offscreen = true; continue; }
        if (a == "--fullscreen") { o.fullscreen = true; continue; }
        if (a == "--no-vsync") { o.vsync = false; continue; }
        auto it = valued.find(a);
        if (it == valued.end()) {
            r.error = "unknown option '" + args[i] + "'";
            return r;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return r;
            }
            // Steps i past the value so the loop doesn't read it as an option of its own.
            value = args[++i];
        }
        if (!it->second(value)) {
            r.error = "bad value '" + value + "' for " + a;
            return r;
        }
    }
    return r;
}

ParseResult parseOptions(int argc, char** argv) {
    std::vector<std::string> args;
    // argv[0] is the program's name, so counting starts at 1.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseOptions(args);
}

std::string usageText() {
    return
        "Usage: brindlewick [options]\n"
        "\n"
        "  --scene NAME       start in the named scene (default: the first scene)\n"
        "  --data-dir DIR     keep the saved game (prefs.json) in DIR\n"
        "                     (default: $XDG_DATA_HOME/brindlewick or ~/.local/share/brindlewick)\n"
        "  --seed N           seed the game's random numbers\n"
        "  --offscreen        render without a display (no window is shown)\n"
        "  --frames N         quit after N frames and print the median and 99th-percentile\n"
        "                     frame times\n"
        "  --screenshot FILE  write the last frame to FILE (PNG) at quit\n"
        "  --size WxH         window size in pixels (default: as the window was left,\n"
        "                     first 1280x720; kept in window.json beside the saved game)\n"
        "  --fullscreen       start in fullscreen (F11 toggles)\n"
        "  --no-vsync         do not wait for the display's refresh\n"
        "  --version          print the name and version and quit\n"
        "  --help             show this text\n"
        "\n"
        "Keys: W A S D or arrows walk, mouse looks (hold the right button, or M / Tab for\n"
        "mouse look), left click presses buttons and touches the world, Esc pauses,\n"
        "F1 or H shows the keys, F11 toggles fullscreen.\n";
}

std::string versionText() { return std::string("Brindlewick ") + BRINDLEWICK_VERSION + "\n"; }

std::string unknownSceneText(const std::string& name, const std::vector<std::string>& known) {
    std::string text = "there is no scene named \"" + name + "\"; the scenes are:";
    for (const std::string& k : known) text += "\n  " + k;
    return text + "\n";
}

}  // namespace host
