#pragma once
// Scriptable analytics client for tests, and the default when no other is installed: the
// dependency check answers Available after one frame; events are kept in a log.
//
//   auto& analytics = eng::packages().fakeAnalytics();
//   analytics.status = DependencyStatus::UnavailableMissing;
//   analytics.events();   // {name, parameter, value, frame}
#include <cstdint>
#include <string>
#include <vector>

#include "engine/packages/Analytics.h"
#include "engine/packages/PackageCallbacks.h"

namespace eng {

class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::string parameter;
        int value;
        uint64_t frame;
    };

    DependencyStatus status = DependencyStatus::Available;
    Latency latency = Latency::frames(1);
    void setCallbackThread(CallbackThread thread) { callbacks_.setThread(thread); }

    const std::vector<Event>& events() const { return events_; }
    int checks() const { return checks_; }
    int defaultAppReads() const { return appReads_; }

    void checkAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    const AnalyticsApp& defaultApp() override {
        ++appReads_;
        return app_;
    }
    void setReportUncaughtExceptionsAsFatal(bool on) override { fatal_ = on; }
    bool reportsUncaughtExceptionsAsFatal() const override { return fatal_; }
    void logEvent(std::string_view name, std::string_view parameter, int value) override;
    void update() override { callbacks_.pump(); }

private:
    std::vector<Event> events_;
    int checks_ = 0;
    int appReads_ = 0;
    bool fatal_ = false;
    AnalyticsApp app_;
    PackageCallbacks callbacks_;
};

}  // namespace eng
