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

// Outside text (a key, a value, a file's entry) made fit for a log line: in double quotes, cut to
// about `maxBytes` bytes (the cut is marked with the full length), with control characters,
// quotes, backslashes and bytes above 0x7E escaped, so it can neither forge a line nor grow one
// without bound: quoted("a\nb") is "\"a\\nb\"".
std::string quoted(std::string_view outside, size_t maxBytes = 64);

using Sink = std::function<void(LogLevel, std::string_view)>;
// Replaces the sink; an empty sink restores the default (stderr). Returns the previous sink.
Sink setSink(Sink sink);
}  // namespace log

}  // namespace eng
