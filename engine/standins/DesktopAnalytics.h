#pragma once
// The analytics client of the desktop build: the dependency check always passes, and every event
// is appended as one JSON line to `eventsFile` (when a path is given), e.g.
//   {"event":"Start_Button","params":{"click":1},"time":"2025-03-07T14:05:09Z"}
// With crash reporting on, an exception that escapes the program is recorded in the same file as
//   {"fatal":"uncaught exception","what":"..."}
// before the program ends as it otherwise would. A last line cut short (a crash mid-write) is ended
// before the next record, so every record stays a line of its own; at 1 MB the file is renamed to
// FILE.1 (replacing an older one) and a new one begun. Answers come on the main thread at the
// next frame.
#include <filesystem>

#include "engine/packages/Analytics.h"
#include "engine/packages/PackageCallbacks.h"

namespace eng {

class DesktopAnalytics : public Analytics {
public:
    static constexpr const char* kEventsFileName = "analytics_events.jsonl";

    // An empty path keeps the events in the log only.
    explicit DesktopAnalytics(std::filesystem::path eventsFile = {});
    ~DesktopAnalytics() override;

    void checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    const AnalyticsApp& defaultApp() override { return app_; }
    void setReportUncaughtExceptionsAsFatal(bool on) override;
    bool reportsUncaughtExceptionsAsFatal() const override { return fatal_; }
    void logEvent(std::string_view name, std::string_view parameter, int value) override;
    void update() override { callbacks_.pump(); }

    const std::filesystem::path& eventsFile() const { return eventsFile_; }

private:
    std::filesystem::path eventsFile_;
    AnalyticsApp app_;
    bool fatal_ = false;
    PackageCallbacks callbacks_;
};

}  // namespace eng
