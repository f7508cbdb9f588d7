/*
 * Hands the duty to remove a handler from one owner to the next: moving zeroes the source's id.
 */
#include "platform/engine/Subscription.h"

#include <utility>

namespace Engine {

Subscription::Subscription(Subscription&& other) noexcept
    : target_(std::move(other.target_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Removes the handler held so far, which would otherwise stay on its event without an
        // owner.
        Unsubscribe();
        target_ = std::move(other.target_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::Unsubscribe() {
    if (id_ == 0) {
        return;
    }
    if (auto target = target_.lock()) {
        target->RemoveHandler(id_);
    }
    id_ = 0;
    target_.reset();
}

}  // namespace Engine
