/*
 * Turns timed script events into queued pointer and key input, one call per frame with a time that
 * does not go backwards. Each call first finishes what earlier frames began, then starts the
 * events now due, so a press and its release fall in different frames. Screenshots and dumps are
 * not carried out here but returned to the caller.
 */
#include "platform/host/InputScriptPlayer.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace Engine {

std::vector<ScriptEvent> InputScriptPlayer::Advance(double now) {
    using Kind = PointerEvent::Kind;
    std::vector<ScriptEvent> captures;
    // Releases go in before this frame's presses, so the second of two taps in successive frames
    // presses after the first has let go.
    for (const Vector2& at : pendingReleases_) {
        Input::QueuePointer(Kind::Up, at);
    }
    pendingReleases_.clear();
    for (std::string& key : pendingKeyUps_) {
        Input::QueueKey(std::move(key), false);
    }
    pendingKeyUps_.clear();

    // Drags already under way move on (started ones first, so a new press follows a release).
    for (auto it = drags_.begin(); it != drags_.end();) {
        const double length = it->event.seconds;
        // A 0.5 s drag started at 1.0 is halfway at 1.25, where t is 0.5. A drag of zero length
        // takes t as 1, avoiding a division by zero, and ends on the frame after its press.
        const double t = length <= 0.0 ? 1.0 : std::min(1.0, (now - it->start) / length);
        const Vector2 at = Vector2::Lerp(it->event.from, it->event.to, static_cast<float>(t));
        Input::QueuePointer(Kind::Move, at);
        if (t >= 1.0) {
            Input::QueuePointer(Kind::Up, it->event.to);
            it = drags_.erase(it);
        } else {
            ++it;
        }
    }

    constexpr double kSlack = 1e-6;  // float steps must not push an event a frame late
    // With an event at 0.5 and `now` at 0.4999995, the slack lets it play in this frame.
    while (next_ < script_.events.size() && script_.events[next_].at <= now + kSlack) {
        const ScriptEvent& event = script_.events[next_++];
        switch (event.kind) {
            case ScriptEvent::Kind::Tap:
                Input::QueuePointer(Kind::Move, event.from);
                Input::QueuePointer(Kind::Down, event.from);
                pendingReleases_.push_back(event.from);
                break;
            case ScriptEvent::Kind::Drag:
                Input::QueuePointer(Kind::Move, event.from);
                Input::QueuePointer(Kind::Down, event.from);
                // The start is this frame's time, not the scripted one, so a press that came late
                // still gets the full drag length. Its first move comes in the next call.
                drags_.push_back({event, now});
                break;
            case ScriptEvent::Kind::Key:
                Input::QueueKey(event.argument, true);
                pendingKeyUps_.push_back(event.argument);
                break;
            case ScriptEvent::Kind::Screenshot:
            case ScriptEvent::Kind::Dump:
                captures.push_back(event);
                break;
        }
    }
    return captures;
}

bool InputScriptPlayer::finished() const {
    // Stays false after the last tap or key until its release has been queued too.
    return next_ >= script_.events.size() && drags_.empty() && pendingReleases_.empty() &&
           pendingKeyUps_.empty();
}

double InputScriptPlayer::endTime() const {
    double end = 0.0;
    for (const ScriptEvent& e : script_.events) {
        // A drag at 1.0 lasting 0.5 s ends at 1.5, which may be later than events that start after
        // it.
        end = std::max(end, e.at + (e.kind == ScriptEvent::Kind::Drag ? e.seconds : 0.0));
    }
    return end;
}

}  // namespace Engine
