/*
 * Lays out a sequence's timeline by editing its core: tweens and callbacks get a start time, and
 * the duration grows to cover them. Append, Join and Insert differ in the time they pass to Place,
 * which takes the tween from the manager and measures it. On an empty handle the builders change
 * nothing but still return themselves, so a chain goes on.
 */
#include "platform/engine/TweenSequence.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/TweenManager.h"

namespace Engine {

TweenSequence TweenSequence::Create() {
    std::shared_ptr<TweenCore> core = NewCore(0.0f, nullptr, nullptr);
    if (!core) {
        return TweenSequence{};
    }
    core->isSequence = true;
    // RenderTo eases the whole timeline before it places the children; TweenCore's default OutQuad
    // would shift their times.
    core->ease = Ease::Linear;
    return TweenSequence{core};
}

bool TweenSequence::Place(float time, const Tween& tween) {
    auto self = core();
    auto child = tween.core();
    if (!self || !child) {
        return false;
    }
    if (child.get() == self.get() || child->inSequence || child->killed || child->started) {
        Debug::LogWarning(
            "TweenSequence: a tween already playing, killed or in a sequence is "
            "not added");
        return false;
    }
    child->inSequence = true;
    child->loops = std::max(child->loops, 1);  // a forever loop inside a sequence plays once
    if (TweenManager* manager = TweenManager::Existing()) {
        manager->Release(child.get());
    }
    // With a duration of 2, a tween with delay 0.5 and two loops of 1 second spans 2.5: appended
    // at 2 it makes the duration 4.5, joined at 0 it makes it 2.5.
    self->children.push_back({child, time});
    self->lastInsertStart = time;
    self->duration = std::max(self->duration, time + child->Span());
    return true;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (auto self = core()) {
        Place(self->duration, tween);
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (auto self = core()) {
        Place(self->lastInsertStart, tween);
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, const Tween& tween) {
    Place(std::max(time, 0.0f), tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (auto self = core()) {
        // Join goes to the interval's start, Append to its end: after 0.5 seconds added to a
        // duration of 2, those are 2 and 2.5.
        self->lastInsertStart = self->duration;
        self->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    auto self = core();
    if (!self || seconds <= 0.0f) {
        return *this;
    }
    for (auto& child : self->children) {
        child.start += seconds;
    }
    for (auto& callback : self->callbacks) {
        callback.time += seconds;
    }
    self->lastInsertStart = 0.0f;
    self->duration += seconds;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> action) {
    if (auto self = core()) {
        self->callbacks.push_back({self->duration, std::move(action)});
        self->lastInsertStart = self->duration;
    }
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> action) {
    if (auto self = core()) {
        self->callbacks.push_back({std::max(time, 0.0f), std::move(action)});
        self->lastInsertStart = std::max(time, 0.0f);
        // Rendering stops at the duration, so a callback placed beyond it has to lengthen the
        // sequence to be reached.
        self->duration = std::max(self->duration, std::max(time, 0.0f));
    }
    return *this;
}

}  // namespace Engine
