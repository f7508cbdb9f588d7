#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsParameter.h"

namespace Sdk {

// Stand-in for the cloud analytics and crash-report services. While collection is on, each
// delivered item is one JSON line of "events.jsonl" in the data folder (time, kind, name,
// parameters). When the setting "analyticsUploadUrl" is set, delivered lines are also posted
// there in batches, a failed post retried with a growing pause; the lines waiting for upload are
// bounded (the oldest go first, and the log says how many went).
class CloudAnalytics {
  public:
    // Off until the game switches collection on: nothing is written or sent before.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();
    static void SetCrashlyticsCollectionEnabled(bool enabled);
    static bool crashlyticsCollectionEnabled();

    static void LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);
    // A non-fatal exception, and a crash-report log line.
    static void RecordException(const std::string& what);
    static void Log(const std::string& message);

    static std::filesystem::path EventsFile();
    // Lines waiting for upload, and how many were dropped because the queue was full.
    static std::size_t PendingUploads();
    static std::size_t DroppedUploads();
    static constexpr std::size_t kMaxPendingUploads = 1000;
    static constexpr std::size_t kBatchSize = 50;
    // "events.jsonl" is renamed to "events.1.jsonl" when it outgrows this.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Forgets the switches and the upload queue (tests, a new runtime).
    static void Reset();
};

}  // namespace Sdk
