/*
 * Pins down how an Event and its Subscription tokens share the life of a handler. Subscribe
 * returns a token, and the handler stays registered until that token is unsubscribed, overwritten
 * or destroyed, or the event is cleared. The tests also cover changes made during a raise, tokens
 * that outlive their event, and subscribing from several threads at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/Event.h"

namespace {

using ::testing::ElementsAre;

TEST(EventTest, HandlersRunInOrderUntilTheirTokenEnds) {
    Engine::Event<int> event;
    std::vector<std::string> calls;
    Engine::Subscription first =
        event.Subscribe([&](int v) { calls.push_back("first " + std::to_string(v)); });
    Engine::Subscription second =
        event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    first.Unsubscribe();
    first.Unsubscribe();  // a second end does nothing
    event.Raise(2);
    // Assigning an empty token ends the subscription held before, just as Unsubscribe does.
    second = {};
    event.Raise(3);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1", "second 2"));
    EXPECT_TRUE(event.Empty());
    EXPECT_FALSE(event.Subscribe(nullptr).active());
}

TEST(EventTest, ARaiseWalksTheListAsItWasWhenItBegan) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::Subscription second;
    Engine::Subscription late;
    Engine::Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Unsubscribe();
        late = event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    // The second handler still runs although its token ended during this raise, and the one added
    // during it does not.
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    calls.clear();
    event.Clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, TokensRemoveOnDestructionMoveAndOutliveTheirEvent) {
    int calls = 0;
    Engine::Subscription kept;
    {
        Engine::Event<> event;
        {
            Engine::Subscription scoped = event.Subscribe([&] { ++calls; });
            // The move hands over the duty to unsubscribe, so the end of scoped no longer removes
            // the handler.
            kept = std::move(scoped);
        }
        event.Raise();
        EXPECT_TRUE(kept.active());
        {
            Engine::Subscription gone = event.Subscribe([&] { calls += 10; });
        }
        event.Raise();
    }
    // Two raises reach the kept handler once each; 12 would mean that the expired one ran as well.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(kept.active());  // the event went first; the token's destructor must be safe
}

TEST(EventTest, SubscribingAndEndingFromManyThreadsLosesNoHandler) {
    Engine::Event<> event;
    std::atomic<int> calls{0};
    std::vector<std::vector<Engine::Subscription>> kept(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                Engine::Subscription transient = event.Subscribe([&] { calls += 1000; });
                // Each thread appends only to its own inner vector, and the outer one is sized
                // beforehand, so kept needs no lock.
                kept[static_cast<size_t>(t)].push_back(event.Subscribe([&] { ++calls; }));
                transient.Unsubscribe();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Four threads keep 200 handlers each, which makes 800. A transient handler left behind would
    // raise this count and add 1000 to the calls.
    EXPECT_EQ(event.Count(), 800u);
    event.Raise();
    EXPECT_EQ(calls.load(), 800);
}

}  // namespace
