/*
 * Plays a scripted configuration client, where fetch() copies the server values into values_ and
 * activate() and getString() work on that same object. The outcome settings are read when the
 * answer falls due, not at the call, so a script changed in between still applies.
 */
#include "engine/standins/FakeRemoteConfig.h"

#include <memory>

namespace eng {

void FakeRemoteConfig::fetch(double cacheExpirationSeconds, std::function<void(const TaskResult&)> onDone) {
    fetches_.push_back(cacheExpirationSeconds);
    info_.lastFetchStatus = FetchStatus::Pending;
    auto result = std::make_shared<TaskResult>();
    callbacks_.schedule(
        latency, [result, onDone = std::move(onDone)] { if (onDone) onDone(*result); },
        [this, result] {
            // NotCompleted matches neither branch below, so the status stays Pending and the
            // values fetched earlier remain.
            result->completed = fetchOutcome != FetchOutcome::NotCompleted;
            if (fetchOutcome == FetchOutcome::Success) {
                values_.fetched = server_;
                info_.lastFetchStatus = FetchStatus::Success;
                info_.fetchTimeUnix = fetchTimeUnix;
            } else if (fetchOutcome == FetchOutcome::Failure) {
                info_.lastFetchStatus = FetchStatus::Failure;
            }
        });
}

void FakeRemoteConfig::activate(std::function<void(const BoolTaskResult&)> onDone) {
    ++activations_;
    auto result = std::make_shared<BoolTaskResult>();
    callbacks_.schedule(
        latency, [result, onDone = std::move(onDone)] { if (onDone) onDone(*result); },
        [this, result] {
            result->completed = activateCompletes;
            // An activation that does not complete leaves values_ alone, and result->value keeps
            // its initial state.
            if (activateCompletes) result->value = values_.activate();
        });
}

std::string FakeRemoteConfig::getString(std::string_view key) { return values_.get(key); }

}  // namespace eng
