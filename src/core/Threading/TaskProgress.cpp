/*
 * Creates shared progress records and puts a used one back to its starting values for another run.
 */
#include "core/Threading/TaskProgress.h"

namespace MyManager::Threading {

std::shared_ptr<TaskProgress> TaskProgress::CreateTaskProgress() {
    return std::make_shared<TaskProgress>();
}

void TaskProgress::ResetProgress() {
    _percentCompleted = 0;
    _isDone = false;
    _taskProgressStatus = MyManager::Threading::TaskProgressStatus::None;
}

}  // namespace MyManager::Threading
