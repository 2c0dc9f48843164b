#pragma once
// Test fixture: a fresh engine for every test, a fixed frame delta and a captured log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testsupport {

struct LogLine {
    eng::LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text, eng::LogLevel level) const;
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    eng::log::Sink previous_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    eng::Engine& engine() { return eng::Engine::get(); }
    void frames(int n) { engine().runFrames(n); }
    LogCapture log;
};

}  // namespace testsupport
