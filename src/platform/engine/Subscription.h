#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Identifies one handler added to an Event, for code that removes what it added (`-=`).
using HandlerId = uint64_t;

// What a Subscription needs of an event: a way to remove one handler.
class SubscriptionTarget {
  public:
    virtual ~SubscriptionTarget() = default;
    virtual void RemoveHandler(HandlerId id) = 0;
};

// Owns one handler on an event and removes it when destroyed, so a component that holds its
// subscriptions as members can never be called after it is gone. Movable, not copyable. Safe
// when the event itself has gone first.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<SubscriptionTarget> target, HandlerId id)
        : target_(std::move(target)), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    // Removes the handler now; later calls do nothing.
    void Unsubscribe();
    bool active() const { return id_ != 0 && !target_.expired(); }

  private:
    std::weak_ptr<SubscriptionTarget> target_;
    HandlerId id_ = 0;
};

}  // namespace Engine
