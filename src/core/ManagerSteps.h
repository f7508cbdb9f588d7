#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/Abstract/ManagerBase.h"

namespace MyManager {

// One step of a start sequence: the manager's name and how to reach its registered instance.
struct ManagerStep {
    std::string_view name;
    std::function<Abstract::ManagerBase*()> instance;
};

// Starts every step's manager in order (its LateStart). A step with no way to reach its manager,
// or a manager missing from the scene, stops the sequence at that step with an error; the
// remaining steps are skipped and false is returned.
bool RunManagerSteps(std::string_view sequence, std::span<const ManagerStep> steps);

}  // namespace MyManager
