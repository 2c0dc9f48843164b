#pragma once
// The analytics client with crash reporting.
//
// checkAndFixDependencies() answers once, on the main thread, with the dependency status
// (Available when all is well). Events may be logged whether or not the check passed. Game code
// reaches the installed client through eng::analytics().
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// "Available", "UnavailableMissing", ...
const char* dependencyStatusName(DependencyStatus status);

// The client's default application instance.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual const AnalyticsApp& defaultApp() = 0;
    virtual void setReportUncaughtExceptionsAsFatal(bool on) = 0;
    virtual bool reportsUncaughtExceptionsAsFatal() const = 0;
    // An event with one integer parameter ("click" = 1).
    virtual void logEvent(std::string_view name, std::string_view parameter, int value) = 0;
    // Once per frame at the frame's start, main thread.
    virtual void update() {}
};

}  // namespace eng
