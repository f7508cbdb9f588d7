#pragma once

#include <memory>

#include "core/Threading/TaskProgressStatus.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::Threading {

// How far a long operation (loading descriptions, audio, a level) has got, shared between the
// operation that writes it and the loading screens that poll it every frame. Main thread only.
// The protocol: ResetProgress, then Created at 0; Running with PercentCompleted rising; at the
// end PercentCompleted 1, IsDone, and Completed or Faulted.
class TaskProgress {
  public:
    // A fresh shared record at 0, not done, None.
    static std::shared_ptr<TaskProgress> CreateTaskProgress();

    // Back to 0, not done, None.
    void ResetProgress();

    // Fraction done, 0 to 1.
    float PercentCompleted() const { return _percentCompleted; }
    void SetPercentCompleted(float percentCompleted) { _percentCompleted = percentCompleted; }

    // The operation has ended, successfully or not.
    bool IsDone() const { return _isDone; }
    void SetIsDone(bool isDone) { _isDone = isDone; }

    MyManager::Threading::TaskProgressStatus TaskProgressStatus() const {
        return _taskProgressStatus;
    }
    void SetTaskProgressStatus(MyManager::Threading::TaskProgressStatus status) {
        _taskProgressStatus = status;
    }

    LOTRIX_RECORD_FIELDS(_percentCompleted, _isDone, _taskProgressStatus)

  private:
    float _percentCompleted = 0;
    bool _isDone = false;
    MyManager::Threading::TaskProgressStatus _taskProgressStatus =
        MyManager::Threading::TaskProgressStatus::None;
};

}  // namespace MyManager::Threading
