#pragma once

#include <memory>
#include <vector>

#include "platform/engine/TweenCore.h"

namespace Engine {

// Every running tween of the current runtime, advanced once per frame by a TweenRunner. A
// tween first moves in the frame after the one it was created in, so its timing does not
// depend on where in the frame it was made.
class TweenManager {
  public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current runtime's manager, created (with its runner object) on first use; null when
    // no runtime runs.
    static TweenManager* Instance();
    // The manager if one exists already: queries and kills never create one.
    static TweenManager* Existing();

    void Add(std::shared_ptr<TweenCore> tween);
    // Hands a tween over to a sequence; it no longer runs on its own.
    void Release(const TweenCore* tween);

    // Advances every tween: by `deltaTime`, or `unscaledDeltaTime` for tweens on unscaled time.
    void Update(float deltaTime, float unscaledDeltaTime, int64_t frame);

    // Kills the tweens whose target is `target` (optionally completing them); returns how many.
    int KillTweensOf(const void* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* target) const;
    // Tweens playing or waiting out their delay (not paused, complete or killed).
    int TotalPlayingTweens() const;
    // Of those, the ones that end by themselves (not endless loops: a pulse, a glow).
    int TotalPlayingFiniteTweens() const;

  private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace Engine
