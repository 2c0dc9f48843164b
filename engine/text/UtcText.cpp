/*
 * Breaks a time down into UTC fields and formats them.
 */
#include "engine/text/UtcText.h"

namespace eng::text {

std::string utcText(std::time_t when, const char* format) {
    std::tm parts{};
    gmtime_r(&when, &parts);
    char text[64];
    // A text that does not fit the buffer gives length 0, hence an empty string.
    const size_t length = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, length);
}

std::string utcNowText(const char* format) { return utcText(std::time(nullptr), format); }

}  // namespace eng::text
