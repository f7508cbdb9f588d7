#pragma once

#include <atomic>
#include <memory>

#include "platform/engine/Task.h"
#include "platform/net/HttpResponse.h"

namespace Net {

// A request on its way: the task completes on the main thread's queue with the response (never
// with an error), and Cancel ends the exchange early with a cancelled response.
class HttpCall {
  public:
    HttpCall() = default;
    HttpCall(Engine::Task<HttpResponse> task, std::shared_ptr<std::atomic<bool>> cancelled)
        : task_(std::move(task)), cancelled_(std::move(cancelled)) {}

    const Engine::Task<HttpResponse>& task() const { return task_; }
    bool valid() const { return task_.valid(); }
    bool IsDone() const { return task_.IsCompleted(); }
    void Cancel() const {
        if (cancelled_) {
            cancelled_->store(true);
        }
    }

  private:
    Engine::Task<HttpResponse> task_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

}  // namespace Net
