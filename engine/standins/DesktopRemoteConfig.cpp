/*
 * Serves configuration values in two steps that share values_: fetch() fills its fetched set from
 * the file, and activate() then works on that object, from which getString() reads. Both steps do
 * their work when the queued answer falls due in update(), so an edit to the file made between the
 * call and the answer is still picked up.
 */
#include "engine/standins/DesktopRemoteConfig.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace eng {

DesktopRemoteConfig::DesktopRemoteConfig(std::filesystem::path configFile, Values defaults)
    : file_(std::move(configFile)), defaults_(std::move(defaults)) {}

// Fills out with the defaults first and lets the file's keys overwrite them. On false, out still
// holds those defaults, so the caller must go by the result.
bool DesktopRemoteConfig::readServer(Values& out) const {
    out = defaults_;
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec)) return true;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        log::warning("Remote configuration: cannot read " + file_.string());
        return false;
    }
    const json::Result parsed = json::parse(text.str());
    if (!parsed || !parsed.value.is_object()) {
        log::warning("Remote configuration: " + file_.string() + " is not a JSON object (" +
                     (parsed ? std::string("a JSON ") + parsed.value.type_name() : parsed.error) +
                     "); fetch failed");
        return false;
    }
    // A number 5 becomes the text "5", and a null becomes "null" rather than falling back to the
    // default.
    for (const auto& [key, value] : parsed.value.items())
        out[key] = value.is_string() ? value.get<std::string>() : json::dump(value);
    return true;
}

void DesktopRemoteConfig::fetch(double, std::function<void(const TaskResult&)> onDone) {
    info_.lastFetchStatus = FetchStatus::Pending;
    // Shared by both lambdas below: the second fills it in and the first hands it to onDone, so it
    // has to outlive this call.
    auto result = std::make_shared<TaskResult>();
    callbacks_.schedule(
        Latency::frames(0), [result, onDone = std::move(onDone)] { if (onDone) onDone(*result); },
        [this, result] {
            // A failed read also counts as completed; lastFetchStatus is what tells failure from
            // success.
            result->completed = true;
            // Read into a local so that a failure leaves the previously fetched values and their
            // fetch time untouched.
            Values server;
            if (!readServer(server)) {
                info_.lastFetchStatus = FetchStatus::Failure;
                return;
            }
            values_.fetched = std::move(server);
            info_.lastFetchStatus = FetchStatus::Success;
            info_.fetchTimeUnix = std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
        });
}

void DesktopRemoteConfig::activate(std::function<void(const BoolTaskResult&)> onDone) {
    auto result = std::make_shared<BoolTaskResult>();
    callbacks_.schedule(
        Latency::frames(0), [result, onDone = std::move(onDone)] { if (onDone) onDone(*result); },
        [this, result] {
            result->completed = true;
            result->value = values_.activate();
        });
}

std::string DesktopRemoteConfig::getString(std::string_view key) { return values_.get(key); }

}  // namespace eng
