#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "levels/parking/LevelFile.h"
#include "platform/engine/Component.h"
#include "rules/parking/LevelMaker.h"

namespace Gameplays::Lotrix {

// Makes a parking level on demand on a worker thread (the daily puzzle, a fresh level after the
// last one) and hands it back on the main thread in the first update after it is done. The
// share done can be read every frame to show progress. Destroying the component cancels the
// work and waits for the thread.
class MadeLevelRequest : public Engine::Component {
  public:
    using Ready = std::function<void(std::optional<LevelFile::Level>)>;

    ~MadeLevelRequest() override;
    std::string TypeName() const override { return "MadeLevelRequest"; }

    // A board to climb from (a shipped level of about the difficulty wanted), found on the
    // worker thread; nothing to climb from a random board.
    using NearBoard = std::function<std::optional<Map>()>;

    // Starts making a level of about `difficulty` from `seed`. Ignored while one is being made.
    void Begin(uint64_t seed, int32_t difficulty, NearBoard near, Ready ready);
    bool Busy() const { return busy_; }
    // Share of the work done, 0 to 1.
    float Progress() const { return progress_.load(); }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Join();

    std::thread worker_;
    std::atomic<float> progress_{0.0f};
    std::atomic<bool> cancel_{false};
    std::mutex lock_;
    bool done_ = false;              // under lock_
    std::optional<MadeLevel> made_;  // under lock_
    bool busy_ = false;
    Ready ready_;
};

// The level file form of a made level: its board, solution, limits, difficulty and layout, with
// the given name.
LevelFile::Level LevelOfMade(const MadeLevel& made, const std::string& name);

}  // namespace Gameplays::Lotrix
