/*
 * Plays keyed states and moves between them. Update tries the transitions first; if none fires, it
 * advances the clock, applies the tracks, runs the events just passed and, when the state has
 * ended, tries the transitions again. Start, Play and transitions all go through Enter, which
 * resets the clock. Event handlers may call back into the animator and switch its state, so the
 * code that runs them compares current_ with a copy taken before. Enabled animators also sit in
 * one shared list, which the static queries scan.
 */
#include "platform/engine/Animator.h"

#include <algorithm>

#include "platform/engine/AnimatorEventReceiver.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {
namespace {

// Loops crossed in one frame beyond this are skipped (a stalled frame on a tiny loop).
constexpr int kMaxLoopsPerFrame = 64;

// Needs at least one key, in time order: Apply skips empty tracks and AddState sorts.
Vector3 ValueAt(const std::vector<AnimatorKeyframe>& keys, float t) {
    if (t <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // The strict comparison makes keys sharing a time a jump, with the later one holding from
        // that moment. Otherwise it blends: between keys at 0 and 2, t = 0.5 is a quarter of the
        // way.
        if (t < keys[i].time) {
            const AnimatorKeyframe& a = keys[i - 1];
            const AnimatorKeyframe& b = keys[i];
            const float span = b.time - a.time;
            return span <= 0.0f ? b.value : Vector3::Lerp(a.value, b.value, (t - a.time) / span);
        }
    }
    return keys.back().value;
}

// Picks the last key at or before t, or the first key when t comes before them all. Needs a
// non-empty list.
const std::string& FrameAt(const std::vector<AnimatorKeyframe>& keys, float t) {
    const AnimatorKeyframe* at = &keys.front();
    for (const AnimatorKeyframe& key : keys) {
        if (key.time <= t) {
            at = &key;
        }
    }
    return at->frame;
}

// The enabled animators, for the idle query.
std::vector<const Animator*>& LiveAnimators() {
    static std::vector<const Animator*> live;
    return live;
}

}  // namespace

// The list holds bare pointers, so OnDisable has to take the animator out before it is destroyed.
void Animator::OnEnable() {
    LiveAnimators().push_back(this);
}

void Animator::OnDisable() {
    std::erase(LiveAnimators(), this);
}

bool Animator::IsAnyAnimating() {
    const auto& live = LiveAnimators();
    return std::any_of(live.begin(), live.end(),
                       [](const Animator* a) { return a->IsAnimating(); });
}

bool Animator::IsAnyPlayingOnce() {
    const auto& live = LiveAnimators();
    return std::any_of(live.begin(), live.end(), [](const Animator* a) {
        const AnimatorState* state = a->Find(a->current_);
        return a->IsAnimating() && state != nullptr && !state->loop;
    });
}

// A state that does not loop counts until it ends, even with nothing keyed, since its end can
// still fire a transition. A loop counts only if some track has two or more keys, because a single
// key gives a constant value.
bool Animator::IsAnimating() const {
    const AnimatorState* state = Find(current_);
    if (state == nullptr || speed == 0.0f || state->speed == 0.0f) {
        return false;
    }
    if (!state->loop) {
        return !ended_;
    }
    return std::any_of(state->tracks.begin(), state->tracks.end(),
                       [](const AnimatorTrack& t) { return t.keys.size() > 1; });
}

void Animator::AddState(AnimatorState state) {
    if (defaultState_.empty()) {
        defaultState_ = state.name;
    }
    for (AnimatorTrack& track : state.tracks) {
        // The sort is stable so that keys sharing a time keep the order they were given, which
        // decides the value after a jump.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    states_.push_back(std::move(state));
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

// Triggers form a set: setting one twice before it is used still fires one transition.
void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        triggers_.erase(it);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    ints_[std::string(name)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

void Animator::SetEventHandler(std::string name, std::function<void()> handler) {
    handlers_[std::move(name)] = std::move(handler);
}

// The first state with the name wins. The pointer leads into states_, so it holds only until
// another state is added.
const AnimatorState* Animator::Find(std::string_view name) const {
    for (const AnimatorState& state : states_) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// The name is checked first, so an unknown one leaves the running state untouched. Playing the
// current state restarts it.
bool Animator::Play(std::string_view state) {
    if (Find(state) == nullptr) {
        Debug::LogWarning("Animator: no state \"" + std::string(state) + "\" on " + name());
        return false;
    }
    Enter(std::string(state));
    return true;
}

// Does nothing once a state is running, so an earlier Play wins over the default. Update calls it
// again while there is no state, which picks up a default added late.
void Animator::Start() {
    if (current_.empty() && Find(defaultState_) != nullptr) {
        Enter(defaultState_);
    }
}

// Starts a state at its beginning: its values at time 0 show at once and its events at time 0
// run.
void Animator::Enter(const std::string& name) {
    current_ = name;
    time_ = 0.0f;
    ended_ = false;
    const AnimatorState* state = Find(name);
    if (state == nullptr) {
        return;
    }
    ended_ = !state->loop && state->Length() <= 0.0f;  // a pose: over as soon as it shows
    Apply(*state, 0.0f);
    // FireEvents leaves out its lower bound, so -1 is what lets events at exactly 0 through.
    FireEvents(*state, -1.0f, 0.0f);
}

void Animator::Update() {
    if (current_.empty()) {
        Start();
    }
    // A transition uses up the frame: the new state shows its time 0 and starts to advance on the
    // next Update.
    if (TryTransitions(ended_)) {
        return;
    }
    const AnimatorState* state = Find(current_);
    if (state == nullptr) {
        return;
    }
    const std::string entered = current_;
    const float dt =
        (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed * state->speed;
    const float length = state->Length();
    float from = time_;
    // A negative speed holds the clock still rather than running it backwards.
    float to = time_ + std::max(dt, 0.0f);
    if (state->loop && length > 0.0f) {
        // Each pass finishes one loop. With length 1, a step from 0.9 to 1.2 runs the events in
        // (0.9, 1], then carries on from the start to 0.2.
        for (int i = 0; to >= length && i < kMaxLoopsPerFrame; ++i) {
            FireEvents(*state, from, length);
            if (current_ != entered) {
                return;  // an event switched state
            }
            from = -1.0f;  // the next loop's events at time 0 run too
            to -= length;
        }
        // When the loop cap is hit, the time left may still exceed the length, so it is cut.
        to = std::min(to, length);
    } else {
        to = std::min(to, length);
        // A loop of zero length also comes here and counts as ended. One with a real length never
        // does, so atEnd transitions do not leave it.
        ended_ = to >= length;
    }
    time_ = to;
    // Values are applied before the events run, so handlers see the object as it stands at this
    // time.
    Apply(*state, to);
    FireEvents(*state, from, to);
    // Trying again here leaves a finished state in the same frame. If an event has switched state,
    // ended_ belongs to the new one and is left for the next Update.
    if (current_ == entered && ended_) {
        TryTransitions(true);
    }
}

// A property with no keys in this state keeps what was last set. If two tracks key the same
// property, the later one wins.
void Animator::Apply(const AnimatorState& state, float time) {
    Transform* t = transform();
    for (const AnimatorTrack& track : state.tracks) {
        if (track.keys.empty()) {
            continue;
        }
        switch (track.property) {
            case AnimatedProperty::Position:
                t->SetLocalPosition(ValueAt(track.keys, time));
                break;
            case AnimatedProperty::Scale:
                t->SetLocalScale(ValueAt(track.keys, time));
                break;
            case AnimatedProperty::Rotation:
                t->SetLocalEulerAngles(ValueAt(track.keys, time));
                break;
            case AnimatedProperty::Alpha:
                if (alphaSetter_) {
                    alphaSetter_(ValueAt(track.keys, time).x);
                }
                break;
            case AnimatedProperty::SpriteFrame:
                if (spriteSetter_) {
                    spriteSetter_(FrameAt(track.keys, time));
                }
                break;
        }
    }
}

// Runs the events with a time in (from, to], in time order.
void Animator::FireEvents(const AnimatorState& state, float from, float to) {
    // Events are copied because a handler may add states, which can move the lists they came from.
    std::vector<AnimatorEvent> due;
    for (const AnimatorEvent& event : state.events) {
        if (event.time > from && event.time <= to) {
            due.push_back(event);
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    const std::string entered = current_;
    for (const AnimatorEvent& event : due) {
        Dispatch(event.name);
        // Once a handler has switched state or disabled the animator, the remaining events no
        // longer apply.
        if (current_ != entered || !isActiveAndEnabled()) {
            return;
        }
    }
}

void Animator::Dispatch(const std::string& event) {
    bool handled = false;
    if (auto it = handlers_.find(event); it != handlers_.end() && it->second) {
        auto handler = it->second;  // the handler may replace itself
        handler();
        handled = true;
    }
    for (Component* component : gameObject()->components()) {
        if (auto* receiver = dynamic_cast<AnimatorEventReceiver*>(component)) {
            // The receiver is called on the left of the ||, so each one is asked even after
            // another has handled the event.
            handled = receiver->OnAnimationEvent(event) || handled;
        }
    }
    // insert reports whether the name is new, so each unhandled event warns once per animator.
    if (!handled && warned_.insert(event).second) {
        Debug::LogWarning("AnimationEvent '" + event + "' on " + name() + " has no receiver");
    }
}

// Parameters never set read as false and 0, so IfNot, or Equals with threshold 0, holds from the
// start.
bool Animator::Holds(const AnimatorCondition& c) const {
    using Mode = AnimatorCondition::Mode;
    switch (c.mode) {
        case Mode::If:
            return GetBool(c.parameter);
        case Mode::IfNot:
            return !GetBool(c.parameter);
        case Mode::Equals:
            return GetInteger(c.parameter) == c.threshold;
        case Mode::NotEqual:
            return GetInteger(c.parameter) != c.threshold;
        case Mode::Greater:
            return GetInteger(c.parameter) > c.threshold;
        case Mode::Less:
            return GetInteger(c.parameter) < c.threshold;
    }
    return false;
}

// Transitions are tried in the order added and the first that passes wins, so that order is their
// priority.
bool Animator::TryTransitions(bool ended) {
    for (const AnimatorTransition& tr : transitions_) {
        const bool fromAny = tr.from.empty();
        if (!fromAny && tr.from != current_) {
            continue;
        }
        // From any state without a trigger would restart the state every frame.
        if (fromAny && tr.trigger.empty() && tr.to == current_) {
            continue;
        }
        // A trigger is used up only once all other checks pass, so one blocked by a condition
        // stays set and can fire later.
        if ((tr.atEnd && !ended) || (!tr.trigger.empty() && !triggers_.contains(tr.trigger))) {
            continue;
        }
        if (!std::all_of(tr.conditions.begin(), tr.conditions.end(),
                         [this](const AnimatorCondition& c) { return Holds(c); })) {
            continue;
        }
        if (Find(tr.to) == nullptr) {
            continue;
        }
        // Cleared before Enter, so a handler that sets the same trigger again during entry keeps
        // it.
        if (!tr.trigger.empty()) {
            ResetTrigger(tr.trigger);
        }
        const std::string to = tr.to;  // Enter may run events that add transitions
        Enter(to);
        // Must return here: handlers run by Enter may have changed transitions_, which the loop is
        // walking.
        return true;
    }
    return false;
}

}  // namespace Engine
