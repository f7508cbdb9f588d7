#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Engine {

// How a looping tween starts its next loop: from the start again, backwards, or from where
// the last loop ended (moving on by the same change each loop).
enum class LoopType { Restart, Yoyo, Incremental };

// One tween or sequence: its settings, its callbacks and where it is on its timeline. Game
// code holds it through Tween handles; the TweenManager (or the sequence it sits in) owns it.
// A tween whose target or link has been deleted ends silently: nothing of it runs again, so a
// callback can never reach a destroyed object.
class TweenCore {
  public:
    // --- what the tween drives (a tweener) ---
    // Reads the start values; runs once, when the tween first plays after its delay.
    std::function<void()> capture;
    // Writes the value for eased progress `eased` (0..1, beyond for Back/Elastic) in loop
    // `loop` (counts only for incremental loops).
    std::function<void(float eased, int loop)> apply;

    // --- or the tweens it plays (a sequence) ---
    struct Child {
        std::shared_ptr<TweenCore> tween;
        float start = 0.0f;
    };
    struct Callback {
        float time = 0.0f;
        std::function<void()> action;
    };
    bool isSequence = false;
    std::vector<Child> children;
    std::vector<Callback> callbacks;
    float lastInsertStart = 0.0f;  // where Join places the next tween

    // --- settings ---
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    bool unscaledTime = false;
    bool autoKill = true;
    bool relative = false;
    const void* target = nullptr;  // what KillTweensOf matches
    Ref<Object> targetRef;         // set when the target is a scene object
    Ref<Object> link;              // SetLink: the tween ends with this object
    bool hasTargetRef = false;
    bool hasLink = false;
    bool inSequence = false;
    int64_t createdFrame = 0;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state ---
    float delayElapsed = 0.0f;
    float position = 0.0f;   // seconds into the loops, delay excluded
    float rendered = -1.0f;  // the position last written; -1 before the first
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;

    // Seconds of all loops (infinite for endless loops), delay excluded.
    float FullDuration() const;
    // Delay plus every loop, with endless loops counted once (a sequence's view of a child).
    float Span() const;
    // False once its target or link has been deleted.
    bool TargetsAlive() const;
    bool IsPlaying() const { return !killed && playing && !complete; }

    // Moves the tween on by `seconds` of its own clock (scaled or unscaled, as it asks).
    void Advance(float seconds);
    // Jumps to the end, writes the end values and runs the completion (a forever-looping tween
    // completes its current loop).
    void Complete();
    // Ends the tween, optionally completing it first; OnKill runs.
    void Kill(bool completeFirst);
    // Ends the tween without any callback (its object has gone).
    void Drop() { killed = true; }
    // Back to the start values, playing.
    void Restart();

  private:
    void Begin();
    void RenderTo(float pos);
    void RenderSequence(float seqTime);
    void FireCallbacks(float from, float to);
    void SeekAsChild(float local);
    void Finish();
    int LoopAt(float pos) const;
};

}  // namespace Engine
