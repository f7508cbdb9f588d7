#pragma once

#include "platform/engine/Event.h"

namespace Engine {

class AsyncOperation;

// A scene loading in the background (SceneManager::LoadSceneAsync). Progress climbs to 0.9
// over a few frames and holds there while allowSceneActivation is false; once allowed, the
// scene switches at the end of a frame, progress becomes 1 and isDone true.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int sceneIndex() const { return sceneIndex_; }
    // Raised once, right after the new scene was built.
    Event<>& completed() { return completed_; }

  private:
    friend class SceneManager;
    int sceneIndex_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    Event<> completed_;
};

}  // namespace Engine
