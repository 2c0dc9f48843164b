#pragma once
// The engine's log: three levels, one process-wide sink. Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

namespace log {
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(LogLevel level, std::string_view message);

using Sink = std::function<void(LogLevel, std::string_view)>;
// Replaces the sink; an empty sink restores the default (stderr). Returns the previous sink.
Sink setSink(Sink sink);
}  // namespace log

}  // namespace eng
