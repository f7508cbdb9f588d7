#pragma once

#include <functional>

#include "platform/engine/Tween.h"

namespace Engine {

// A timeline of tweens, intervals and callbacks that plays as one tween:
//
//     TweenSequence seq = TweenSequence::Create();
//     seq.Append(Tween::Scale(root, 1.2f, 0.2f))
//         .Join(Tween::Fade(image, 1.0f, 0.2f))
//         .AppendInterval(0.5f)
//         .AppendCallback([this] { ShowButtons(); });
//     seq.SetLoops(2, LoopType::Yoyo).OnComplete(...);
//
// A tween put in a sequence stops running on its own; its start values are read when the
// sequence first reaches it, so a move appended after another starts where that one ended.
// Build the sequence before it first plays (the frame after it is created), and give a tween
// its delay and loops before adding it: the sequence measures it when it is added.
class TweenSequence : public Tween {
  public:
    TweenSequence() = default;
    static TweenSequence Create();

    // At the end of the sequence.
    TweenSequence& Append(const Tween& tween);
    // At the same time as the last tween, interval or callback added.
    TweenSequence& Join(const Tween& tween);
    // At `time` seconds from the sequence's start.
    TweenSequence& Insert(float time, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    // Moves everything already in the sequence later by `seconds`.
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> action);
    TweenSequence& InsertCallback(float time, std::function<void()> action);

  private:
    explicit TweenSequence(std::shared_ptr<TweenCore> core) : Tween(core) {}
    bool Place(float time, const Tween& tween);
};

}  // namespace Engine
