#pragma once
// Dates and times as text, in UTC, for log lines, file names and records.
#include <ctime>
#include <string>

namespace eng::text {

// `when` in UTC, by a strftime `format` of numeric fields only (such as "%Y-%m-%dT%H:%M:%SZ"), so the
// text is the same in every locale.
std::string utcText(std::time_t when, const char* format);
// The current time, the same way.
std::string utcNowText(const char* format);

}  // namespace eng::text
