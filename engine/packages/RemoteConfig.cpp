/*
 * Stores the shared default values and implements the lookup and activation of fetched ones. get()
 * reads only the active set, so fetched values stay unseen until activate() copies them over.
 */
#include "engine/packages/RemoteConfig.h"

#include <ctime>
#include <utility>

#include "engine/text/UtcText.h"

namespace eng {

namespace {
// Built on first call, so it is ready even for static initialisers in other files.
RemoteValues& publishedDefaults() {
    static RemoteValues values;
    return values;
}
}  // namespace

void setRemoteConfigDefaults(RemoteValues values) { publishedDefaults() = std::move(values); }

const RemoteValues& remoteConfigDefaults() { return publishedDefaults(); }

bool RemoteValueSets::activate() {
    // Compared before the copy; a repeated call with nothing newly fetched returns false.
    const bool changed = active != fetched;
    active = fetched;
    return changed;
}

std::string RemoteValueSets::get(std::string_view key) const {
    auto it = active.find(key);
    return it == active.end() ? std::string() : it->second;
}

const char* fetchStatusName(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

std::string FetchInfo::fetchTimeText() const { return text::utcText(std::time_t(fetchTimeUnix), "%m/%d/%Y %H:%M:%S"); }

}  // namespace eng
