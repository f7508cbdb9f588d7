#pragma once

#include <cstdint>

namespace MyManager::Threading {

// Where a long operation stands; readers look at it once `IsDone` is set.
enum class TaskProgressStatus : std::int32_t {
    None = 0,
    Created = 1,
    Running = 2,
    Completed = 3,
    Faulted = 4,
};

}  // namespace MyManager::Threading
