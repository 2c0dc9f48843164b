/*
 * Sends messages to one replaceable sink, or to stderr while none is set, and escapes outside text
 * for logging. A single mutex guards both writing and swapping the sink.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace log {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Sink& currentSink() {
    static Sink s;
    return s;
}
void defaultSink(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), int(message.size()), message.data());
}
}  // namespace

void write(LogLevel level, std::string_view message) {
    // Held while the sink runs, so messages do not interleave; a sink must not call write() or
    // setSink() itself, as the mutex is not recursive.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) currentSink()(level, message);
    else defaultSink(level, message);
}
void info(std::string_view message) { write(LogLevel::Info, message); }
void warning(std::string_view message) { write(LogLevel::Warning, message); }
void error(std::string_view message) { write(LogLevel::Error, message); }

std::string quoted(std::string_view outside, size_t maxBytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    // The limit counts input bytes; escapes can make the result longer.
    const size_t shown = std::min(outside.size(), maxBytes);
    for (size_t i = 0; i < shown; ++i) {
        // Unsigned, so that byte 0xc3 gives hex digits 12 and 3, written \xc3, and not a negative
        // index where char is signed.
        const auto c = static_cast<unsigned char>(outside[i]);
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20 || c > 0x7e) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
    // With maxBytes 4, abcdef becomes "abcd"... (6 bytes).
    if (shown < outside.size()) out += "... (" + std::to_string(outside.size()) + " bytes)";
    return out;
}

// Hands back the previous sink so that a caller can restore it; setting an empty one returns
// output to stderr.
Sink setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}
}  // namespace log

}  // namespace eng
