/*
 * Keeps the list of tweens that run on their own and moves them on each frame. A tween enters
 * through Add and leaves when a sequence takes it over or when a sweep finds it killed. Loops that
 * may run callbacks walk a copy of the list, whose shared pointers also keep each tween alive
 * until the loop ends.
 */
#include "platform/engine/TweenManager.h"

#include <algorithm>

#include "platform/engine/TweenRunner.h"

namespace Engine {

TweenManager::~TweenManager() {
    // The runtime is going: tweens end without callbacks, their objects are being deleted.
    for (auto& tween : tweens_) {
        tween->Drop();
    }
}

TweenManager* TweenManager::Instance() {
    TweenRunner* runner = TweenRunner::Current(true);
    return runner ? &runner->manager() : nullptr;
}

TweenManager* TweenManager::Existing() {
    TweenRunner* runner = TweenRunner::Current(false);
    return runner ? &runner->manager() : nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) {
        tweens_.push_back(std::move(tween));
    }
}

void TweenManager::Release(const TweenCore* tween) {
    std::erase_if(tweens_, [tween](const auto& t) { return t.get() == tween; });
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime, int64_t frame) {
    // A snapshot: callbacks may create and kill tweens while this runs.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        // A tween made in frame 10 is skipped in frame 10 and first advances in 11. A callback
        // earlier in this pass may also have put a tween from the snapshot into a sequence, which
        // then drives it.
        if (tween->createdFrame == frame || tween->inSequence) {
            continue;
        }
        tween->Advance(tween->unscaledTime ? unscaledDeltaTime : deltaTime);
    }
    // A completed tween with autoKill off stays listed, so Restart can make it play again.
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->inSequence; });
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    int count = 0;
    const std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        // One tween's OnKill may kill a later one in the snapshot; that one is then neither killed
        // again nor counted.
        if (tween->target == target && !tween->killed) {
            tween->Kill(complete);
            ++count;
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (!tween->killed) {
            tween->Kill(complete);
            ++count;
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed; });
    return count;
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return target != nullptr && t->target == target && t->IsPlaying() && t->TargetsAlive();
    });
}

int TweenManager::TotalPlayingTweens() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsPlaying() && t->TargetsAlive();
    }));
}

// Zero loops counts as finite, since FullDuration treats it as one loop.
int TweenManager::TotalPlayingFiniteTweens() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsPlaying() && t->TargetsAlive() && t->loops >= 0;
    }));
}

}  // namespace Engine
