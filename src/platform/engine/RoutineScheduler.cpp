/*
 * Keeps each running routine in a slot and decides, from the wait of its innermost routine, when
 * to resume it. Start runs a routine to its first wait, and ResumeReady later resumes those whose
 * wait is over. Stopping only sets a flag; the frame is destroyed in Sweep, so a routine can be
 * stopped even while it is executing.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Debug.h"

namespace Engine {

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) {
        return {};
    }
    auto slot = std::make_unique<Slot>();
    slot->id = nextId_++;
    slot->owner = owner;
    slot->routine = std::move(routine);
    Slot* raw = slot.get();
    // Stored before its first run, so StopAllOf called from inside the routine finds it. The slot
    // is on the heap, so raw stays valid if that run starts more routines and slots_ grows.
    slots_.push_back(std::move(slot));
    raw->routine.Resume();  // up to the first wait, as the caller expects
    return Coroutine{raw->id};
}

void RoutineScheduler::Stop(Coroutine handle, const Component* owner, bool anyOwner) {
    for (auto& slot : slots_) {
        if (slot->id == handle.id && (anyOwner || slot->owner == owner)) {
            slot->stopped = true;
            return;
        }
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& slot : slots_) {
        if (slot->owner == owner) {
            slot->stopped = true;
        }
    }
}

bool RoutineScheduler::IsRunning(Coroutine handle) const {
    for (const auto& slot : slots_) {
        if (slot->id == handle.id) {
            return !slot->stopped && !slot->routine.done();
        }
    }
    // Ids are handed out in rising order, so a swept routine's handle doesn't come to mean a newer
    // one.
    return false;
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) {
        return !slot->stopped && !slot->routine.done();
    }));
}

double RoutineScheduler::SecondsUntilReady(const Clock& clock, double timeScale) const {
    using Kind = RoutineWait::Kind;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& slot : slots_) {
        if (slot->stopped || slot->routine.done()) {
            continue;
        }
        const RoutineWait& wait = slot->routine.Leaf()->wait;
        if (wait.kind == Kind::Seconds) {
            if (timeScale > 0.0) {
                // Turns scaled time into real time: with until at 12, time at 10 and a timeScale
                // of 0.5, the wait has 4 real seconds left.
                soonest = std::min(soonest, std::max(0.0, (wait.until - clock.time) / timeScale));
            }
        } else if (wait.kind == Kind::Realtime) {
            soonest = std::min(soonest, std::max(0.0, wait.until - clock.realtime));
        } else if (wait.kind == Kind::Task) {
            // An unfinished task wakes the host itself when it completes.
            if (!wait.task || wait.task->done.load()) {
                return 0.0;
            }
        } else {
            return 0.0;
        }
    }
    return soonest;
}

bool RoutineScheduler::IsReady(Slot& slot, const RoutineWait& wait, const Clock& clock,
                               bool endOfFrameStep) {
    using Kind = RoutineWait::Kind;
    if (wait.kind == Kind::EndOfFrame) {
        // Here wait.frame is the first frame allowed, hence >=; the waits below store the frame
        // they began in and need a later one.
        return endOfFrameStep && clock.frame >= wait.frame;
    }
    // A wait begun in frame 5 is first checked in frame 6, even if its time or condition is
    // already met.
    if (endOfFrameStep || clock.frame <= wait.frame) {
        return false;
    }
    try {
        switch (wait.kind) {
            case Kind::None:
            case Kind::Frame:
                return true;
            case Kind::Seconds:
                return clock.time >= wait.until;
            case Kind::Realtime:
                return clock.realtime >= wait.until;
            case Kind::Until:
                // A missing condition counts as met, so the routine isn't left waiting forever.
                return !wait.condition || wait.condition();
            case Kind::While:
                return !wait.condition || !wait.condition();
            case Kind::Task:
                return !wait.task || wait.task->done.load();
            case Kind::Child:
            case Kind::EndOfFrame:
                return false;
        }
    } catch (...) {
        // A condition that throws ends its routine, as an error inside the routine would.
        Debug::LogException(std::current_exception());
        slot.stopped = true;
    }
    return false;
}

void RoutineScheduler::ResumeReady(const Clock& clock, bool endOfFrameStep) {
    // Routines started during this pass land past count and are left for a later one. Indexing
    // stays valid when slots_ reallocates.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        Slot* slot = slots_[i].get();
        if (slot->stopped || slot->routine.done()) {
            continue;
        }
        const Routine::promise_type* leaf = slot->routine.Leaf();
        // stopped is read again because the condition run by IsReady may have stopped this very
        // routine.
        if (IsReady(*slot, leaf->wait, clock, endOfFrameStep) && !slot->stopped) {
            slot->routine.Resume();
        }
    }
}

void RoutineScheduler::Sweep() {
    // Moved out first: destroying a frame runs its locals' destructors, which may start or
    // stop routines.
    std::vector<std::unique_ptr<Slot>> finished;
    // The stable partition keeps the survivors in the order they were started, which is also the
    // order they are resumed in.
    auto keep = std::stable_partition(slots_.begin(), slots_.end(), [](const auto& slot) {
        return !slot->stopped && !slot->routine.done();
    });
    std::move(keep, slots_.end(), std::back_inserter(finished));
    slots_.erase(keep, slots_.end());
    finished.clear();
}

void RoutineScheduler::StopAll() {
    for (auto& slot : slots_) {
        slot->stopped = true;
    }
    // Destructors run by a sweep may start new routines; each round marks those as stopped too,
    // until none are left.
    while (!slots_.empty()) {
        Sweep();
        for (auto& slot : slots_) {
            slot->stopped = true;
        }
    }
}

}  // namespace Engine
