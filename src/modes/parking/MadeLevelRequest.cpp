/*
 * Runs the level maker on one worker thread and hands its result to the thread that calls Update.
 * Begin starts the worker, which leaves its result and a done flag under the lock; Update polls
 * that flag, joins the thread and calls the ready callback. Cancelling sets an atomic flag first
 * and then joins, so the wait can end early.
 */
#include "modes/parking/MadeLevelRequest.h"

#include <algorithm>
#include <utility>

namespace Gameplays::Lotrix {

MadeLevelRequest::~MadeLevelRequest() {
    cancel_ = true;
    Join();
}

void MadeLevelRequest::Begin(uint64_t seed, int32_t difficulty, NearBoard near, Ready ready) {
    if (busy_) {
        return;
    }
    Join();
    busy_ = true;
    ready_ = std::move(ready);
    progress_ = 0.0f;
    cancel_ = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        done_ = false;
        made_.reset();
    }
    worker_ = std::thread([this, seed, difficulty, near = std::move(near)] {
        const std::optional<Map> from = near ? near() : std::nullopt;
        std::optional<MadeLevel> made = MakeLevel(
            seed, difficulty, [this](float share) { progress_ = share; }, &cancel_,
            from ? &*from : nullptr);
        std::lock_guard<std::mutex> guard(lock_);
        made_ = std::move(made);
        done_ = true;
    });
}

void MadeLevelRequest::Update() {
    if (!busy_) {
        return;
    }
    std::optional<MadeLevel> made;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!done_) {
            return;
        }
        made = std::move(made_);
    }
    Join();
    busy_ = false;
    std::optional<LevelFile::Level> level;
    if (made) {
        level = LevelOfMade(*made, "Fresh level");
    }
    // The callback is moved out after busy_ is cleared, so it may call Begin again from inside.
    if (Ready ready = std::move(ready_)) {
        ready(std::move(level));
    }
}

void MadeLevelRequest::OnDestroy() {
    cancel_ = true;
    Join();
    busy_ = false;
}

void MadeLevelRequest::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

LevelFile::Level LevelOfMade(const MadeLevel& made, const std::string& name) {
    LevelFile::Level level;
    level.name = name;
    level.map = made.start;
    level.preMapSolution = made.solution;
    level.bestMove = made.bestMove;
    // With bestMove 10, star1 is 10 + max(2, 13 / 4 = 3) = 13 and star2 is 13 + max(3, 12 / 3 = 4)
    // = 17.
    level.star1 = level.bestMove + std::max(2, (level.bestMove + 3) / 4);
    level.star2 = level.star1 + std::max(3, (level.bestMove + 2) / 3);
    level.difficulty = made.difficulty;
    LevelFile::SetDefaultLayout(level);
    return level;
}

}  // namespace Gameplays::Lotrix
