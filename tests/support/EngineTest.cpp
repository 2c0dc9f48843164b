/*
 * Collects the engine log into lines that tests can search, and gives each test a reset engine
 * with in-memory preferences and 0.02 s frames, so 50 frames make one second.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace testsupport {

LogCapture::LogCapture() {
    // The sink captures this, so it must not outlive the object; the destructor puts the previous
    // one back, which means nested captures have to end in reverse order.
    previous_ = eng::log::setSink([this](eng::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { eng::log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view text, eng::LogLevel level) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(std::string_view text) const {
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

void EngineTest::SetUp() {
    eng::Engine::get().reset();
    eng::prefs().useMemoryOnly();
    eng::prefs().reset();
    eng::Engine::get().setFrameDelta(0.02f);
}

void EngineTest::TearDown() { eng::Engine::get().reset(); }

}  // namespace testsupport
