/*
 * Runs a start sequence one manager at a time, stopping at the first that cannot be reached; an
 * empty sequence succeeds.
 */
#include "core/ManagerSteps.h"

#include <string>

#include "platform/engine/Debug.h"

namespace MyManager {

bool RunManagerSteps(std::string_view sequence, std::span<const ManagerStep> steps) {
    for (const ManagerStep& step : steps) {
        if (!step.instance) {
            Engine::Debug::LogError(std::string(sequence) + ": no way to reach " +
                                    std::string(step.name) + "; the sequence stops here");
            return false;
        }
        // Looked up just before its turn, so a manager registered by an earlier step's LateStart
        // is still found.
        Abstract::ManagerBase* manager = step.instance();
        if (manager == nullptr) {
            Engine::Debug::LogError(std::string(sequence) + ": (" + std::string(step.name) +
                                    ".Instance == null); the sequence stops here");
            return false;
        }
        // Logged before the call, so a start that hangs leaves its name last.
        Engine::Debug::Diagnostic(std::string(sequence) + ": " + std::string(step.name));
        manager->LateStart();
    }
    return true;
}

}  // namespace MyManager
