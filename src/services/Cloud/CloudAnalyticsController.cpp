/*
 * Queues or sends analytics items depending on whether the cloud is up. Delay puts closures in one
 * shared queue and makes sure a single IEDeliver coroutine is running to empty it; NowIfUp skips
 * the queue and sends only when the cloud has started. The queue has no lock, so Delay moves calls
 * from other threads to the main thread before touching it. Queued items take this path even after
 * the start, so they go out about a second late.
 */
#include "services/Cloud/CloudAnalyticsController.h"

#include <deque>
#include <functional>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/CloudAnalytics.h"
#include "services/Cloud/CloudServicesManager.h"

namespace MyManager::Plugin::Cloud {
namespace {

struct Waiting {
    std::deque<std::function<void()>> items;
    std::size_t dropped = 0;
    // The runtime that the routine was started on; a routine handle means nothing on another
    // runtime.
    Engine::Runtime* runtime = nullptr;
    Engine::Coroutine routine{};
};

Waiting& waiting() {
    static Waiting w;
    return w;
}

// Delivers the waiting items once the cloud start has ended (and one second more), or drops
// them when it failed.
Engine::Routine IEDeliver() {
    for (;;) {
        while (CloudServicesManager::IsInitializing()) {
            co_await Engine::WaitForSecondsRealtime{1.0f};
        }
        co_await Engine::WaitForSecondsRealtime{1.0f};
        std::deque<std::function<void()>> items;
        // The batch is moved out first, so an item that queues something new while running adds to
        // the other deque and does not disturb the loop below.
        items.swap(waiting().items);
        // The only way out: after a delivered or dropped batch the loop waits again and ends once
        // nothing new has come. The next Delay then starts a new routine.
        if (items.empty()) {
            co_return;
        }
        if (!CloudServicesManager::IsInitialized()) {
            Engine::Debug::Diagnostic("analytics: the cloud did not start; " +
                                      std::to_string(items.size()) + " waiting items dropped");
            continue;
        }
        for (auto& item : items) {
            // Each item has its own try, so one that throws does not stop those behind it.
            try {
                item();
            } catch (...) {
                // The service's own errors never reach the game.
            }
        }
    }
}

void Delay(std::function<void()> item) {
    // The item is posted to run this same function again on the main thread, where it passes this
    // test. Until then it is not part of the queue or its count.
    if (!Engine::MainThread::IsCurrent()) {
        Engine::MainThread::Post([item = std::move(item)]() mutable { Delay(std::move(item)); });
        return;
    }
    Waiting& w = waiting();
    w.items.push_back(std::move(item));
    // With 256 items waiting, the 257th is added and the first removed, so the newest are kept.
    if (w.items.size() > CloudAnalyticsController::kMaxWaiting) {
        w.items.pop_front();
        // Said once per hundred, so that a start that never ends does not flood the log either.
        if (w.dropped++ % 100 == 0) {
            Engine::Debug::LogWarning(
                "analytics: the cloud has not started; the oldest waiting "
                "item was dropped (" +
                std::to_string(w.dropped) + " so far)");
        }
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // Starts a routine if the last one has ended or belonged to another runtime, which keeps it to
    // one per runtime. With no current runtime the item simply stays queued until a later call
    // finds one.
    if (runtime != nullptr && (w.runtime != runtime || !runtime->IsRoutineRunning(w.routine))) {
        w.runtime = runtime;
        w.routine = runtime->StartRoutine(IEDeliver());
    }
}

void NowIfUp(const std::string& name, std::vector<Sdk::AnalyticsParameter> parameters) {
    if (CloudServicesManager::IsInitialized()) {
        Sdk::CloudAnalytics::LogEvent(name, parameters);
    }
}

}  // namespace

void CloudAnalyticsController::LogEvent(const std::string& event_Name) {
    // The name is captured by value, because the closure runs after the caller's string may be
    // gone.
    Delay([event_Name] { Sdk::CloudAnalytics::LogEvent(event_Name, {}); });
}
void CloudAnalyticsController::LogEvent(const std::string& event_Name,
                                        const std::string& parameter_Name, std::int32_t value) {
    // Widened to 64 bits so that both integer overloads pass the same type of value.
    NowIfUp(event_Name, {{parameter_Name, std::int64_t{value}}});
}
void CloudAnalyticsController::LogEvent(const std::string& event_Name,
                                        const std::string& parameter_Name, std::int64_t value) {
    NowIfUp(event_Name, {{parameter_Name, value}});
}
void CloudAnalyticsController::LogEvent(const std::string& event_Name,
                                        const std::string& parameter_Name, double value) {
    NowIfUp(event_Name, {{parameter_Name, value}});
}
void CloudAnalyticsController::LogEvent(const std::string& event_Name,
                                        const std::string& parameter_Name,
                                        const std::string& value) {
    NowIfUp(event_Name, {{parameter_Name, value}});
}
void CloudAnalyticsController::LogEvent(const std::string& event_Name,
                                        const std::vector<Sdk::AnalyticsParameter>* parameters) {
    if (parameters != nullptr) {
        NowIfUp(event_Name, *parameters);
    }
}

void CloudAnalyticsController::LogCrash_Exception(const std::string& what) {
    Delay([what] { Sdk::CloudAnalytics::RecordException(what); });
}

void CloudAnalyticsController::LogCrash(const std::string& message) {
    if (CloudServicesManager::IsInitialized()) {
        Sdk::CloudAnalytics::Log(message);
    }
}

void CloudAnalyticsController::SetCurrentScreen(const std::string& screenName,
                                                const std::string& className) {
    Delay(
        [screenName, className] { Sdk::CloudAnalytics::SetCurrentScreen(screenName, className); });
}

std::size_t CloudAnalyticsController::WaitingCount() {
    return waiting().items.size();
}

void CloudAnalyticsController::Reset() {
    // Clearing the runtime pointer as well makes the next Delay start a fresh routine.
    waiting() = Waiting{};
}

}  // namespace MyManager::Plugin::Cloud
