#pragma once
// The remote-configuration client of the desktop build: the "server" is the local file
// `configFile` (remote_config.json in the data directory), read afresh at every fetch.
//
// The file is a JSON object of keys; a string value is used as it stands, any other value as its
// compact JSON text, so both of these give "settings" the value {"enabled":false}:
//   {"settings": {"enabled": false}}
//   {"settings": "{\"enabled\":false}"}
// Keys the file leaves out keep the client's defaults (remoteConfigDefaults() unless others are given). No file
// means the defaults alone. A file that cannot be read or is not a JSON object makes the fetch fail
// (status Failure) with a warning, as an unreachable server would. Answers come on the main thread
// at the next frame.
#include <filesystem>
#include <map>
#include <string>

#include "engine/packages/PackageCallbacks.h"
#include "engine/packages/RemoteConfig.h"

namespace eng {

class DesktopRemoteConfig : public RemoteConfig {
public:
    using Values = RemoteValues;
    static constexpr const char* kFileName = "remote_config.json";

    explicit DesktopRemoteConfig(std::filesystem::path configFile, Values defaults = remoteConfigDefaults());

    void fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> onDone) override;
    FetchInfo info() override { return info_; }
    void activate(std::function<void(const BoolTaskResult&)> onDone) override;
    std::string getString(std::string_view key) override;
    void update() override { callbacks_.pump(); }

private:
    // The values the file gives, over the defaults; false when the file is unusable.
    bool readServer(Values& out) const;
    std::filesystem::path file_;
    Values defaults_;
    RemoteValueSets values_;
    FetchInfo info_;
    PackageCallbacks callbacks_;
};

}  // namespace eng
