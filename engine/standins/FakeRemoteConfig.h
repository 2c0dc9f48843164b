#pragma once
// Scriptable remote-configuration client for tests, and the default when no other is installed:
// fetches complete with Success and the server holds no values, so every key reads "".
//
//   auto& remote = eng::packages().fakeRemoteConfig();
//   remote.setServerValue("settings", R"({"enabled":false})");
//   remote.fetchOutcome = FakeRemoteConfig::FetchOutcome::Failure;   // completes, status Failure
//   remote.latency = Latency::frames(3);
//
// A successful fetch copies the server values; activate() makes the fetched values current, which
// is what getString() reads. The fetch time is `fetchTimeUnix` (fixed, so log lines are repeatable).
#include <string>
#include <vector>

#include "engine/packages/PackageCallbacks.h"
#include "engine/packages/RemoteConfig.h"

namespace eng {

class FakeRemoteConfig : public RemoteConfig {
public:
    enum class FetchOutcome { Success, Failure, NotCompleted };

    FetchOutcome fetchOutcome = FetchOutcome::Success;
    bool activateCompletes = true;
    int64_t fetchTimeUnix = 1735689600;  // 2025-01-01 00:00:00 UTC
    Latency latency = Latency::frames(1);
    void setCallbackThread(CallbackThread thread) { callbacks_.setThread(thread); }
    void setServerValue(std::string key, std::string value) { server_[std::move(key)] = std::move(value); }

    // Cache expirations of the fetches asked for, in order.
    const std::vector<double>& fetches() const { return fetches_; }
    int activations() const { return activations_; }

    void fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> onDone) override;
    FetchInfo info() override { return info_; }
    void activate(std::function<void(const BoolTaskResult&)> onDone) override;
    std::string getString(std::string_view key) override;
    void update() override { callbacks_.pump(); }

private:
    RemoteValues server_;
    RemoteValueSets values_;
    FetchInfo info_;
    std::vector<double> fetches_;
    int activations_ = 0;
    PackageCallbacks callbacks_;
};

}  // namespace eng
