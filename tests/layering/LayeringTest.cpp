// The include rules of the tree, read from the sources (the README's layout section writes them down):
// - app -> game -> engine; of app/, only GameHook reaches the game;
// - inside game/, each subsystem includes only the ones its row below allows;
// - game/scenes/ (the builders) only from app/GameHook, the tests and the benchmarks;
// - only app/ includes SDL, OpenGL or ImGui;
// - an engine header marked internal ("// Internal" under its #pragma once) only from its own folder
//   and the tests of that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// game/'s subsystems and what each may include besides itself and the engine.
const std::map<std::string, std::set<std::string>>& gameLayers() {
    // A row lists direct includes and nothing is inherited: customers names common even though
    // store, which it may include, has it too. The empty row of common leaves it itself and the
    // engine. A new folder under game/ needs a row here, or includes between it and the rest of
    // game/ are reported.
    static const std::map<std::string, std::set<std::string>> layers{
        {"common", {}},
        {"services", {"common"}},
        {"frontend", {"common"}},
        {"store", {"common"}},
        {"customers", {"common", "store"}},
        {"scenes", {"common", "services", "frontend", "store", "customers"}},
    };
    return layers;
}

// Both paths use forward slashes, which the splitting below relies on. angled is true for angle
// brackets and defaults to false, so a two-value list stands for a quoted include.
struct Include {
    std::string file;    // relative to the source root
    std::string target;  // as written
    bool angled = false;
};

// The `n`th component of a path ("store" is component 1 of "game/store/Equip.h"); empty past the end.
std::string component(const std::string& path, int n) {
    // For "game/store/Equip.h" and n = 1, begin moves past the first slash to 5 and end is 10,
    // which gives "store". With n = 2 no slash follows, so the file name counts as no component
    // and the result is empty.
    size_t begin = 0;
    for (int i = 0; i < n; ++i) {
        begin = path.find('/', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    const size_t end = path.find('/', begin);
    return end == std::string::npos ? std::string() : path.substr(begin, end - begin);
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

bool isHostLibrary(const std::string& target) {
    // Anchored at the start, so only the leading part of the target counts: "SDL2/SDL.h" and
    // "imgui.h" match, "engine/ui/imgui.h" would not. Static, so the pattern is compiled once.
    static const std::regex pattern(R"(^(SDL2?[/_.]|SDL\.h|GL/|GLES|EGL/|epoxy/|glad/|imgui|backends/imgui))");
    return std::regex_search(target, pattern);
}

bool isGameHook(const std::string& file) { return file == "app/GameHook.h" || file == "app/GameHook.cpp"; }

// Every rule `inc` breaks, as one readable line each. `internal` holds the engine headers marked internal.
std::vector<std::string> violations(const Include& inc, const std::set<std::string>& internal) {
    // Broken rules are collected instead of stopping at the first, so one include can give several
    // lines: "app/HostApp.cpp" including "game/scenes/Scenes.h" breaks both the GameHook rule and
    // the scene builder rule.
    std::vector<std::string> out;
    const std::string area = component(inc.file, 0);
    const std::string where = inc.file + " includes " + inc.target + ": ";
    if (inc.angled) {
        if ((area == "game" || area == "engine") && isHostLibrary(inc.target))
            out.push_back(where + "only app/ touches SDL, OpenGL and ImGui");
        return out;
    }
    const std::string targetArea = component(inc.target, 0);
    if (area == "engine" && (targetArea == "game" || targetArea == "app"))
        out.push_back(where + "the engine knows nothing of the game or the host");
    if (area == "game" && targetArea == "app") out.push_back(where + "the game does not reach up into the host");
    if (area == "app" && targetArea == "game" && !isGameHook(inc.file))
        out.push_back(where + "the host reaches the game through app/GameHook alone");

    // A missing row is reported on either side: the target's for every includer, the includer's
    // only for files in game/. "game/newfolder/Thing.cpp" including "game/common/Layout.h" fails
    // on its own folder, before any allowed set is looked at.
    if (targetArea == "game") {
        const std::string to = component(inc.target, 1);
        if (!gameLayers().count(to)) out.push_back(where + "game/" + to + " has no row in the layer table");
        if (area == "game") {
            const std::string from = component(inc.file, 1);
            auto row = gameLayers().find(from);
            if (row == gameLayers().end()) out.push_back(where + "game/" + from + " has no row in the layer table");
            else if (from != to && !row->second.count(to))
                out.push_back(where + "game/" + from + " may not include game/" + to);
        }
        // Files in game/ are left out here because the table already covers them: no row lists
        // scenes, so only scenes itself gets through, by the from != to test.
        if (to == "scenes" && area != "game" && area != "tests" && area != "bench" && !isGameHook(inc.file))
            out.push_back(where + "the scene builders are for app/GameHook, the tests and the benchmarks");
    }

    // The target must be spelled as in the set, from the source root. For
    // "engine/core/EngineInternals.h" home is "engine/core", so includers directly in
    // "engine/core" or "tests/engine/core" pass, while "tests/support" or a subfolder is refused.
    if (internal.count(inc.target)) {
        const std::string home = folderOf(inc.target);
        if (folderOf(inc.file) != home && folderOf(inc.file) != "tests/" + home)
            out.push_back(where + "the header is internal to " + home + "/");
    }
    return out;
}

// ---------------------------------------------------------------- the tree

const fs::path kRoot = BRINDLEWICK_SOURCE_DIR;

// A top folder that does not exist is skipped. generic_string gives forward slashes on every
// platform; with native separators the comparisons against "engine/" or "app/GameHook.h" would
// fail on Windows.
std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    for (const char* top : {"app", "game", "engine", "tests", "bench", "fuzz"}) {
        if (!fs::is_directory(kRoot / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(fs::relative(entry.path(), kRoot).generic_string());
        }
    }
    return files;
}

std::vector<Include> includesOf(const std::string& file) {
    // Group 1 is the opening quote or bracket, group 2 the target. Only white space may come
    // before the hash, so a directive behind a line comment is not read.
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::ifstream in(kRoot / file);
    std::string text;
    std::smatch m;
    while (std::getline(in, text))
        if (std::regex_search(text, m, line)) {
            std::string target = m[2];
            // A bare name is a neighbour in the same folder.
            if (m[1] == "\"" && target.find('/') == std::string::npos) target = folderOf(file) + "/" + target;
            out.push_back({file, target, m[1] == "<"});
        }
    return out;
}

// An engine header whose first line after #pragma once opens with "// Internal".
bool markedInternal(const std::string& file) {
    // Only two lines are read, and the marker has to open the second. A shorter file leaves second
    // empty and counts as not marked.
    std::ifstream in(kRoot / file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    return second.rfind("// Internal", 0) == 0;
}

TEST(Layering, TheTreeKeepsItsLayers) {
    const std::vector<std::string> files = sourceFiles();
    // With a wrong root there would be no includes and so no violations, and the test would pass
    // having read nothing; the assertion stops that.
    ASSERT_GT(files.size(), 100u) << "no sources under " << kRoot;
    std::set<std::string> internal;
    for (const std::string& f : files)
        if (f.rfind("engine/", 0) == 0 && f.ends_with(".h") && markedInternal(f)) internal.insert(f);
    // A header known to be marked. If the marker were no longer recognised, the set would be empty
    // and the internal rule would silently never apply.
    EXPECT_TRUE(internal.count("engine/core/EngineInternals.h"));

    std::vector<std::string> broken;
    for (const std::string& f : files)
        for (const Include& inc : includesOf(f))
            for (std::string& v : violations(inc, internal)) broken.push_back(std::move(v));
    for (const std::string& v : broken) ADD_FAILURE() << v;
}

// ---------------------------------------------------------------- the rules themselves

struct Case {
    Include include;
    bool allowed;
};

class LayeringRule : public testing::TestWithParam<Case> {};

// Feeds hand-written includes to violations without reading the tree, so refusals are exercised
// even while the sources break no rule.
TEST_P(LayeringRule, IsAppliedToOneInclude) {
    const std::set<std::string> internal{"engine/core/EngineInternals.h"};
    const Case& c = GetParam();
    const auto found = violations(c.include, internal);
    EXPECT_EQ(found.empty(), c.allowed) << c.include.file << " -> " << c.include.target
                                        << (found.empty() ? "" : ": " + found.front());
}

// A third value in the inner braces marks an angled include; the value after them says whether the
// include is allowed.
INSTANTIATE_TEST_SUITE_P(
    Edges, LayeringRule,
    testing::Values(
        Case{{"game/customers/AiCustomer.cpp", "game/store/Equip.h"}, true},
        Case{{"game/store/Equip.cpp", "game/customers/AiCustomer.h"}, false},  // a back edge
        Case{{"game/store/Equip.cpp", "game/common/Layout.h"}, true},
        Case{{"game/common/Layout.h", "game/store/Equip.h"}, false},
        Case{{"game/frontend/MainMenu.cpp", "game/store/Tutorial.h"}, false},
        Case{{"game/services/Ad_Manager.cpp", "game/frontend/MainMenu.h"}, false},
        Case{{"game/store/GameManager.cpp", "game/scenes/Scenes.h"}, false},
        Case{{"game/scenes/Scenes.cpp", "game/customers/AiCustomer.h"}, true},
        Case{{"game/newfolder/Thing.cpp", "game/common/Layout.h"}, false},
        Case{{"app/GameHook.cpp", "game/scenes/Scenes.h"}, true},
        Case{{"app/HostApp.cpp", "game/common/GlobalValues.h"}, false},
        Case{{"tests/game/store/EquipTest.cpp", "game/scenes/Scenes.h"}, true},
        Case{{"engine/core/Engine.cpp", "game/common/Layers.h"}, false},
        Case{{"game/store/Equip.cpp", "app/HostApp.h"}, false},
        Case{{"game/store/Equip.cpp", "SDL2/SDL.h", true}, false},
        Case{{"engine/ui/Canvas.cpp", "imgui.h", true}, false},
        Case{{"game/store/Equip.cpp", "epoxy/gl.h", true}, false},
        Case{{"app/UiRenderer.cpp", "imgui.h", true}, true},
        Case{{"engine/core/Scene.cpp", "engine/core/EngineInternals.h"}, true},
        Case{{"tests/engine/core/RoutineTest.cpp", "engine/core/EngineInternals.h"}, true},
        Case{{"engine/physics/WorldStep.cpp", "engine/core/EngineInternals.h"}, false},
        Case{{"game/store/Equip.cpp", "engine/core/EngineInternals.h"}, false},
        Case{{"tests/support/EngineTest.cpp", "engine/core/EngineInternals.h"}, false}));

}  // namespace
