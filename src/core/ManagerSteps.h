#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/Abstract/ManagerBase.h"

namespace MyManager {

// One step of a start sequence: the manager's name and how to reach its registered instance.
// A manager that the game does not have yet has no way to reach it (`instance` is empty) and is
// listed in ManagersNotYetBuilt.
struct ManagerStep {
    std::string_view name;
    std::function<Abstract::ManagerBase*()> instance;
};

// Starts every step's manager in order (its LateStart). A manager that is not built yet is
// skipped with a warning naming it. A built manager that is missing from the scene stops the
// sequence at its step with an error; the remaining steps are skipped and false is returned.
bool RunManagerSteps(std::string_view sequence, std::span<const ManagerStep> steps);

// Steps that this build cannot run yet, named so that every sequence skips exactly these.
bool IsManagerNotYetBuilt(std::string_view name);
std::span<const std::string_view> ManagersNotYetBuilt();

}  // namespace MyManager
