#include "engine/packages/RemoteConfig.h"

#include <ctime>
#include <utility>

namespace eng {

namespace {
RemoteValues& publishedDefaults() {
    static RemoteValues values;
    return values;
}
}  // namespace

void setRemoteConfigDefaults(RemoteValues values) { publishedDefaults() = std::move(values); }

const RemoteValues& remoteConfigDefaults() { return publishedDefaults(); }

const char* fetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

std::string FetchInfo::fetchTimeText() const {
    const std::time_t t = std::time_t(fetchTimeUnix);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

}  // namespace eng
