#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Subscription.h"

namespace Engine {

namespace EventIds {
// Handler ids are unique across every event of the process.
inline HandlerId Next() {
    static std::atomic<HandlerId> next{1};
    return next.fetch_add(1);
}
}  // namespace EventIds

// A multicast event, as the game's static events (`OnIncreaseFinance`, `OnRewarded`...) are.
// Handlers run in the order they were added. Adding and removing are safe from any thread:
// the handler list is immutable and replaced by an atomic compare-and-exchange. A raise walks
// the list as it was when the raise began, so handlers added or removed meanwhile do not
// change that raise. A handler that throws stops the raise and the error reaches the raiser.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler that stays only as long as the returned token: whoever subscribes owns the
    // token (a component keeps it as a member, or subscribes through Component::Listen), so a
    // handler can never outlive what it captures. An empty function adds nothing.
    Subscription Subscribe(Handler handler) {
        const HandlerId id = Add(std::move(handler));
        return id == 0 ? Subscription{} : Subscription{core_, id};
    }

    template <class... A>
    void Raise(A&&... args) const {
        const std::shared_ptr<const List> snapshot = core_->list.load();
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.handler(args...);
        }
    }
    template <class... A>
    void operator()(A&&... args) const {
        Raise(std::forward<A>(args)...);
    }

    void Clear() { core_->list.store(nullptr); }
    size_t Count() const {
        const auto snapshot = core_->list.load();
        return snapshot ? snapshot->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

  private:
    // Only tokens add and remove, so there is no handler that nothing owns.
    HandlerId Add(Handler handler) {
        if (!handler) {
            return 0;
        }
        const HandlerId id = EventIds::Next();
        const Entry entry{id, std::move(handler)};
        core_->Update([&entry](List& list) { list.push_back(entry); });  // copied: may retry
        return id;
    }

    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    struct Core : SubscriptionTarget {
        std::atomic<std::shared_ptr<const List>> list;

        template <class Edit>
        void Update(Edit&& edit) {
            std::shared_ptr<const List> seen = list.load();
            for (;;) {
                auto next = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
                edit(*next);
                std::shared_ptr<const List> replacement = std::move(next);
                if (list.compare_exchange_weak(seen, replacement)) {
                    return;
                }
            }
        }
        bool Erase(HandlerId id) {
            bool found = false;
            std::shared_ptr<const List> seen = list.load();
            for (;;) {
                if (!seen) {
                    return false;
                }
                auto next = std::make_shared<List>();
                next->reserve(seen->size());
                found = false;
                for (const Entry& entry : *seen) {
                    if (entry.id == id) {
                        found = true;
                    } else {
                        next->push_back(entry);
                    }
                }
                if (!found) {
                    return false;
                }
                std::shared_ptr<const List> replacement = std::move(next);
                if (list.compare_exchange_weak(seen, replacement)) {
                    return true;
                }
            }
        }
        void RemoveHandler(HandlerId id) override { Erase(id); }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace Engine
