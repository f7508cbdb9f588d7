#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Abstract/CentralInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Subscription.h"
#include "services/Analytics/DeepTracking/DeepTrackingReport.h"
#include "services/Analytics/DeepTracking/LogFilterType.h"

namespace MyManager::GameAnalytics::DeepTracking {

// The log tracker: listens to the log stream and turns the chosen kinds of message into
// reports with stack texts. Main-thread messages are handled at once; messages from other
// threads are stacked and handled once per frame after all updates. A handled report is
// written, as JSON at the end of the frame, to the crash-report log.
class DeepTrackingManager : public Engine::Component,
                            public Abstract::CentralInstance<DeepTrackingManager> {
  public:
    static bool IsOnMainThread();

    void Log() {}
    // Reports handled so far (newest last), as their JSON text; kept for the session's end.
    const std::vector<std::string>& HandledReports() const { return handled_; }

    // Set in the scene (the editor's values).
    bool _isEnable = true;
    LogFilterType _logType =
        LogFilterType::Error | LogFilterType::Exception | LogFilterType::Assert;

    static constexpr std::size_t kKeptReports = 64;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void OnMessage(const Engine::LogEntry& entry);
    DeepTrackingReport Capture(const Engine::LogEntry& entry, bool onMain) const;
    void Handle(DeepTrackingReport report);
    Engine::Routine IEHandle(DeepTrackingReport report);

    static inline std::thread::id _mainThreadId{};

    std::mutex backgroundMutex_;
    std::vector<DeepTrackingReport> backgroundDeepTrackingReports;
    std::vector<std::string> handled_;
    Engine::Subscription logToken_;
    Engine::Subscription lowMemoryToken_;
};

}  // namespace MyManager::GameAnalytics::DeepTracking
