#include "platform/engine/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float TweenCore::FullDuration() const {
    if (loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return duration * static_cast<float>(std::max(loops, 1));
}

float TweenCore::Span() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

bool TweenCore::TargetsAlive() const {
    return (!hasTargetRef || targetRef.IsAlive()) && (!hasLink || link.IsAlive());
}

int TweenCore::LoopAt(float pos) const {
    if (duration <= 0.0f) {
        return 0;
    }
    int loop = static_cast<int>(std::floor(pos / duration));
    if (loops > 0 && loop >= loops) {
        loop = loops - 1;
    }
    return loop;
}

void TweenCore::Begin() {
    if (started) {
        return;
    }
    started = true;
    if (capture) {
        capture();
    }
    if (onStart) {
        onStart();
    }
}

void TweenCore::Advance(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    if (!TargetsAlive()) {
        Drop();
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed < delay) {
            return;
        }
        seconds = delayElapsed - delay;
        delayElapsed = delay;
    }
    Begin();
    if (killed) {
        return;  // OnStart killed it
    }
    const float full = FullDuration();
    const int loopBefore = rendered < 0.0f ? 0 : LoopAt(position);
    position = std::min(position + seconds, full);
    RenderTo(position);
    if (killed) {
        return;
    }
    const bool reachedEnd = position >= full;
    if (onStepComplete && duration > 0.0f) {
        const int loopNow = reachedEnd ? loops : static_cast<int>(std::floor(position / duration));
        for (int i = loopBefore; i < loopNow && !killed; ++i) {
            onStepComplete();
        }
    }
    if (onUpdate && !killed) {
        onUpdate();
    }
    if (reachedEnd && !killed) {
        Finish();
    }
}

void TweenCore::Finish() {
    complete = true;
    if (onComplete) {
        onComplete();
    }
    if (autoKill && !killed) {
        killed = true;
        if (onKill) {
            onKill();
        }
    }
}

void TweenCore::Complete() {
    if (killed || complete) {
        return;
    }
    if (!TargetsAlive()) {
        Drop();
        return;
    }
    delayElapsed = delay;
    Begin();
    if (killed) {
        return;
    }
    if (loops < 0) {
        // A forever loop completes the loop it is in.
        const float loopEnd = duration * (std::floor(position / std::max(duration, 1e-6f)) + 1);
        position = duration > 0.0f ? loopEnd : 0.0f;
    } else {
        position = FullDuration();
    }
    RenderTo(position);
    if (!killed) {
        Finish();
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) {
        return;
    }
    if (completeFirst) {
        Complete();
        if (killed) {
            return;
        }
    }
    killed = true;
    if (onKill) {
        onKill();
    }
}

void TweenCore::Restart() {
    if (killed || !TargetsAlive()) {
        return;
    }
    delayElapsed = 0.0f;
    complete = false;
    playing = true;
    if (started) {
        position = 0.0f;
        RenderTo(0.0f);
        rendered = -1.0f;  // callbacks at the very start fire again
    }
}

// Writes the tween's values at `pos` and runs the sequence callbacks passed on the way.
void TweenCore::RenderTo(float pos) {
    const float from = rendered;
    rendered = pos;
    int loop = 0;
    float t = 1.0f;
    if (duration > 0.0f) {
        loop = static_cast<int>(std::floor(pos / duration));
        float local = pos - static_cast<float>(loop) * duration;
        if ((loops > 0 && loop >= loops) || (local <= 0.0f && loop > 0)) {
            // The end of a loop shows that loop's end, not the start of the next one.
            loop = loops > 0 ? std::min(loop, loops) - 1 : loop - 1;
            local = duration;
        }
        t = local / duration;
    } else if (loops > 0) {
        loop = loops - 1;
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        t = 1.0f - t;
    }
    const float eased = EaseEvaluate(ease, t, overshoot, period);
    if (isSequence) {
        RenderSequence(eased * duration);
        if (pos > from) {
            FireCallbacks(from, pos);
        }
        return;
    }
    if (apply) {
        apply(eased, loopType == LoopType::Incremental ? loop : 0);
    }
}

void TweenCore::RenderSequence(float seqTime) {
    // Going forward, later tweens write last; going back, earlier ones do, so each property
    // ends with the value of the tween that owns that moment.
    const size_t n = children.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return children[a].start < children[b].start; });
    // Tweens not reached yet rewind first (latest first), then the reached ones play forward.
    // Copies: a callback may add to the sequence while it plays.
    std::vector<Child> sorted;
    sorted.reserve(n);
    for (size_t index : order) {
        sorted.push_back(children[index]);
    }
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        if (seqTime < it->start && it->tween->started) {
            it->tween->SeekAsChild(0.0f);
        }
    }
    for (const Child& child : sorted) {
        if (seqTime >= child.start) {
            child.tween->SeekAsChild(std::min(seqTime - child.start, child.tween->Span()));
        }
    }
}

// Puts a tween inside a sequence at `local` seconds of its own timeline (delay included).
void TweenCore::SeekAsChild(float local) {
    if (killed) {
        return;
    }
    if (!TargetsAlive()) {
        Drop();
        return;
    }
    float pos = local - delay;
    if (pos < 0.0f) {
        if (!started) {
            return;  // not reached yet: its start values are read when it is
        }
        pos = 0.0f;
    }
    Begin();
    const float full = Span() - delay;
    pos = std::min(pos, full);
    if (pos == rendered) {
        return;
    }
    position = pos;
    RenderTo(pos);
    if (onUpdate) {
        onUpdate();
    }
    if (pos >= full && !complete) {
        complete = true;
        if (onComplete) {
            onComplete();
        }
    } else if (pos < full) {
        complete = false;
    }
}

void TweenCore::FireCallbacks(float from, float to) {
    if (callbacks.empty() || duration <= 0.0f) {
        // A sequence of callbacks only (no length) runs them all at its first render.
        if (from < 0.0f) {
            for (const Callback& cb : std::vector<Callback>(callbacks)) {
                if (!killed && cb.action) {
                    cb.action();
                }
            }
        }
        return;
    }
    const int firstLoop = from < 0.0f ? 0 : LoopAt(from);
    const int lastLoop = LoopAt(to);
    const std::vector<Callback> list = callbacks;  // a callback may add more
    for (int loop = firstLoop; loop <= lastLoop && !killed; ++loop) {
        const bool mirrored = loopType == LoopType::Yoyo && loop % 2 == 1;
        for (const Callback& cb : list) {
            const float offset = mirrored ? duration - cb.time : cb.time;
            if (mirrored && offset <= 0.0f) {
                continue;  // the turning point: it ran as the forward pass ended
            }
            const float at = static_cast<float>(loop) * duration + offset;
            if (at > from && at <= to && !killed && cb.action) {
                cb.action();
            }
        }
    }
}

}  // namespace Engine
