#pragma once
// The remote-configuration client: values fetched from a server, made current by activate().
//
//   remoteConfig().fetch(0, [](const TaskResult& fetched) {          // cache expiration 0: afresh
//       if (!fetched.completed) return;
//       if (remoteConfig().info().lastFetchStatus != FetchStatus::Success) return;
//       remoteConfig().activate([](const BoolTaskResult& activated) {
//           std::string value = remoteConfig().getString("settings");   // "" when absent
//       });
//   });
//
// Answers run once each, on the main thread. getString() reads the activated values only. Game code
// reaches the installed client through eng::remoteConfig().
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// The values the program publishes: what a client without a server of its own (the desktop one)
// answers for keys its source leaves out. Given once at start-up, kept by Engine::reset(); empty until set.
using RemoteValues = std::map<std::string, std::string, std::less<>>;
void setRemoteConfigDefaults(RemoteValues values);
const RemoteValues& remoteConfigDefaults();

// A client's fetched and active values: activation makes the fetched ones current, reads see the
// active ones.
struct RemoteValueSets {
    RemoteValues fetched, active;
    // True when that changed what reads give.
    bool activate();
    // "" when absent.
    std::string get(std::string_view key) const;
};

enum class FetchStatus { Success, Failure, Pending };

// "Success", "Failure", "Pending".
const char* fetchStatusName(FetchStatus status);

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    int64_t fetchTimeUnix = 0;  // seconds since 1970-01-01 00:00:00 UTC of the last fetch
    // The fetch time as "MM/dd/yyyy HH:mm:ss" (UTC), e.g. "03/07/2025 14:05:09".
    std::string fetchTimeText() const;
};

struct TaskResult {
    bool completed = false;
};

struct BoolTaskResult {
    bool completed = false;
    bool value = false;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> onDone) = 0;
    virtual FetchInfo info() = 0;
    // `onDone.value`: whether activation changed any value.
    virtual void activate(std::function<void(const BoolTaskResult&)> onDone) = 0;
    virtual std::string getString(std::string_view key) = 0;
    // Once per frame at the frame's start, main thread.
    virtual void update() {}
};

}  // namespace eng
