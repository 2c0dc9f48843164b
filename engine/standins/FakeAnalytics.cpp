/*
 * Keeps events in memory with their frame number and answers the dependency check from a script,
 * after the set latency.
 */
#include "engine/standins/FakeAnalytics.h"

#include "engine/core/Time.h"

namespace eng {

void FakeAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    ++checks_;
    // The status is copied now, so changing it later affects only later checks.
    callbacks_.schedule(latency, [onChecked = std::move(onChecked), s = status] {
        if (onChecked) onChecked(s);
    });
}

void FakeAnalytics::logEvent(std::string_view name, std::string_view parameter, int value) {
    events_.push_back({std::string(name), std::string(parameter), value, Time::frameCount()});
}

}  // namespace eng
