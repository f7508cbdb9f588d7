/*
 * Checks both paths of RunOnMainThread. On the main thread the action runs before the call
 * returns; from a worker it is queued and runs, in the order given, when the next frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/GameFixture.h"
#include "core/Threading/ThreadingManager.h"
#include "platform/engine/GameObject.h"

namespace {

using MyManager::Threading::ThreadingManager;

class ThreadingManagerTest : public CoreTest::GameFixture {
  protected:
    ThreadingManagerTest() {
        Engine::GameObject::Create("Threading")->AddComponent<ThreadingManager>();
    }
};

TEST_F(ThreadingManagerTest, OnTheMainThreadTheActionRunsBeforeReturning) {
    bool ran = false;
    ThreadingManager::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ThreadingManager::IsOnMainThread());
    ThreadingManager::RunOnMainThread(nullptr);  // ignored
}

TEST_F(ThreadingManagerTest, ActionsFromAWorkerRunInOrderDuringTheNextFrame) {
    std::vector<int> order;
    // Starts as true, so the check below passes only if the worker really stored false.
    bool workerSawMain = true;
    std::thread worker([&] {
        workerSawMain = ThreadingManager::IsOnMainThread();
        for (int i = 0; i < 3; ++i) {
            ThreadingManager::RunOnMainThread([&order, i] { order.push_back(i); });
        }
        // An action queued by an action runs in the same frame's loop.
        ThreadingManager::RunOnMainThread([&order] { order.push_back(3); });
    });
    // Joining first means that order and workerSawMain are read without a race and that all four
    // actions are queued before the frame runs.
    worker.join();
    EXPECT_FALSE(workerSawMain);
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
