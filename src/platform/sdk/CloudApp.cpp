/*
 * Answers the start-up dependency check from a configured or scripted outcome. A one-shot script
 * takes precedence over the settings, and the chosen outcome either completes the returned task's
 * source within the call or hands it to a routine that completes it after a wait.
 */
#include "platform/sdk/CloudApp.h"

#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/ServiceSettings.h"

namespace Sdk {
namespace {

// Outcome word and wait in seconds for the next check; empty means the settings decide.
std::optional<std::pair<std::string, double>> scripted;

Engine::Routine AnswerLater(Engine::TaskCompletionSource<DependencyStatus> source, double seconds) {
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
    source.SetResult(DependencyStatus::Available);
}

}  // namespace

Engine::Task<DependencyStatus> CloudApp::CheckAndFixDependenciesAsync() {
    std::string outcome = ServiceSettings::Current().cloudOutcome;
    double slow = ServiceSettings::Current().cloudSlowSeconds;
    if (scripted) {
        outcome = scripted->first;
        slow = scripted->second;
        // Used up here, so the check after this one follows the settings again.
        scripted.reset();
    }
    Engine::TaskCompletionSource<DependencyStatus> source;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // The wait needs a runtime to run its routine. Without one, "slow" falls through to the last
    // branch and answers Available at once, with no warning.
    if (outcome == "slow" && runtime != nullptr) {
        runtime->StartRoutine(AnswerLater(source, slow));
    } else if (outcome == "failed") {
        source.SetResult(DependencyStatus::UnavailableOther);
    } else {
        if (outcome != "ready" && outcome != "slow") {
            Engine::Debug::LogWarning("cloudOutcome '" + outcome +
                                      "' is not ready, failed or "
                                      "slow; the cloud starts as ready");
        }
        source.SetResult(DependencyStatus::Available);
    }
    return source.task();
}

void CloudApp::ScriptNextOutcome(std::string outcome, double slowSeconds) {
    if (outcome.empty()) {
        scripted.reset();
    } else {
        scripted.emplace(std::move(outcome), slowSeconds);
    }
}

const char* CloudApp::NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

}  // namespace Sdk
