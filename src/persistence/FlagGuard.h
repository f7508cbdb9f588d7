#pragma once

namespace MyManager::GameCore {

// Sets a busy flag for the length of a scope and clears it on every way out, errors included,
// so that a failed load or save never leaves its manager refusing all later ones.
class FlagGuard {
  public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& flag_;
};

}  // namespace MyManager::GameCore
