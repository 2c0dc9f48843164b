#include "engine/standins/DesktopAnalytics.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/text/UtcText.h"

namespace eng {

namespace {

// The file the crash handler writes to; the handler runs wherever the exception escaped.
std::mutex crashMutex;
std::filesystem::path crashFile;
std::terminate_handler previousHandler = nullptr;
bool handlerInstalled = false;

std::string utcNow() { return text::utcNowText("%Y-%m-%dT%H:%M:%SZ"); }

// The events file is rotated at this size, one older copy (FILE.1) kept.
constexpr std::uintmax_t kRotateBytes = 1 << 20;

// True when the file ends in the middle of a line (a write cut short by a crash or a full disk).
bool endsMidLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return last != '\n';
}

bool appendLine(const std::filesystem::path& file, const json::Value& record) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size >= kRotateBytes) std::filesystem::rename(file, file.string() + ".1", ec);
    const bool cut = endsMidLine(file);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return false;
    if (cut) out << '\n';  // the cut line stays as it is; the new record starts a line of its own
    out << json::dump(record) << '\n';
    return bool(out.flush());
}

void onTerminate() {
    std::string what = "unknown";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
    }
    {
        std::lock_guard lock(crashMutex);
        if (!crashFile.empty())
            appendLine(crashFile, {{"fatal", "uncaught exception"}, {"what", what}, {"time", utcNow()}});
    }
    if (previousHandler) previousHandler();
    std::abort();
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path eventsFile) : eventsFile_(std::move(eventsFile)) {}

DesktopAnalytics::~DesktopAnalytics() {
    if (!fatal_) return;
    std::lock_guard lock(crashMutex);
    if (crashFile == eventsFile_) crashFile.clear();
}

void DesktopAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    callbacks_.schedule(Latency::frames(0), [onChecked = std::move(onChecked)] {
        if (onChecked) onChecked(DependencyStatus::Available);
    });
}

void DesktopAnalytics::setReportUncaughtExceptionsAsFatal(bool on) {
    fatal_ = on;
    std::lock_guard lock(crashMutex);
    crashFile = on ? eventsFile_ : std::filesystem::path();
    if (on && !handlerInstalled) {
        previousHandler = std::set_terminate(onTerminate);
        handlerInstalled = true;
    }
}

void DesktopAnalytics::logEvent(std::string_view name, std::string_view parameter, int value) {
    log::info("Analytics event " + std::string(name));
    if (eventsFile_.empty()) return;
    const json::Value record{{"event", std::string(name)},
                             {"params", {{std::string(parameter), value}}},
                             {"time", utcNow()}};
    if (!appendLine(eventsFile_, record)) log::warning("Could not write the analytics events file " + eventsFile_.string());
}

}  // namespace eng
