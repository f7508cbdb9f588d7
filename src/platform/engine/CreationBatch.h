#pragma once

#include "platform/engine/Runtime.h"

namespace Engine {

// Holds back Awake and OnEnable of every component added during its lifetime until it (the
// outermost one) ends, so wiring code can set fields and build children first.
class CreationBatch {
  public:
    CreationBatch() {
        if (Runtime* runtime = Runtime::Current()) {
            runtime->BeginCreationBatch();
            runtime_ = runtime;
        }
    }
    ~CreationBatch() {
        if (runtime_ != nullptr && runtime_ == Runtime::Current()) {
            runtime_->EndCreationBatch();
        }
    }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

  private:
    Runtime* runtime_ = nullptr;
};

}  // namespace Engine
