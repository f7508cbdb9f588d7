/*
 * Works out the service settings in force by laying the values of the data folder's file over a
 * base and caching the result. Current reads on demand, Set pins a ready-made set instead, and
 * Reset, or SetBase when nothing is pinned, drops the cache so that the next Current reads again.
 * One mutex guards the shared variables, and Read relies on its caller holding it.
 */
#include "platform/sdk/ServiceSettings.h"

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/sdk/SettingsField.h"
#include "platform/sdk/SettingsFile.h"

namespace Sdk {
namespace {

std::mutex settingsMutex;
std::optional<ServiceSettings> current;
std::filesystem::path readFrom;
bool pinned = false;
std::optional<ServiceSettings> base;

template <class T>
void Take(const Engine::Json::Value& json, const char* key, T& field) {
    TakeSettingsField(json, ServiceSettings::kFileName, key, field);
}

ServiceSettings Read(const std::filesystem::path& path) {
    // A key that is absent or of the wrong type keeps the base's value: a file with only timeUrl
    // changes that one field.
    ServiceSettings settings = base.value_or(ServiceSettings{});
    std::optional<Engine::Json::Value> json = ReadSettingsObject(
        path, ServiceSettings::kFileName,
        {"internetHosts", "timeUrl", "ipstackUrl", "ipstackKey", "ipinfoUrl", "ipinfoToken",
         "ipapiUrl", "remoteConfigUrl", "remoteConfigTimeoutSeconds", "analyticsUploadUrl",
         "cloudOutcome", "cloudSlowSeconds"});
    if (!json) {
        return settings;
    }
    Take(*json, "internetHosts", settings.internetHosts);
    Take(*json, "timeUrl", settings.timeUrl);
    Take(*json, "ipstackUrl", settings.ipstackUrl);
    Take(*json, "ipstackKey", settings.ipstackKey);
    Take(*json, "ipinfoUrl", settings.ipinfoUrl);
    Take(*json, "ipinfoToken", settings.ipinfoToken);
    Take(*json, "ipapiUrl", settings.ipapiUrl);
    Take(*json, "remoteConfigUrl", settings.remoteConfigUrl);
    Take(*json, "remoteConfigTimeoutSeconds", settings.remoteConfigTimeoutSeconds);
    Take(*json, "analyticsUploadUrl", settings.analyticsUploadUrl);
    Take(*json, "cloudOutcome", settings.cloudOutcome);
    Take(*json, "cloudSlowSeconds", settings.cloudSlowSeconds);
    return settings;
}

}  // namespace

const ServiceSettings& ServiceSettings::Current() {
    std::lock_guard lock(settingsMutex);
    const std::filesystem::path path = Engine::Application::persistentDataPath() / kFileName;
    // A pinned set ignores a moved folder. An edit to the file in the same folder goes unnoticed
    // until the cache is dropped.
    if (!current || (!pinned && path != readFrom)) {
        current = Read(path);
        readFrom = path;
    }
    return *current;
}

ServiceSettings ServiceSettings::Base() {
    std::lock_guard lock(settingsMutex);
    return base.value_or(ServiceSettings{});
}

void ServiceSettings::SetBase(const ServiceSettings& value) {
    std::lock_guard lock(settingsMutex);
    base = value;
    // A pinned set stays in force, and the new base counts only after Reset.
    if (!pinned) {
        current.reset();
    }
}

ServiceSettings ServiceSettings::Offline() {
    // Built from the plain defaults, not from the base; it takes effect only once passed to Set or
    // SetBase.
    ServiceSettings settings;
    settings.internetHosts.clear();
    settings.timeUrl.clear();
    settings.ipstackUrl.clear();
    settings.ipinfoUrl.clear();
    settings.ipapiUrl.clear();
    settings.remoteConfigUrl.clear();
    settings.analyticsUploadUrl.clear();
    return settings;
}

void ServiceSettings::Set(const ServiceSettings& settings) {
    std::lock_guard lock(settingsMutex);
    current = settings;
    pinned = true;
}

// The base survives, so the next Current still reads over it.
void ServiceSettings::Reset() {
    std::lock_guard lock(settingsMutex);
    current.reset();
    readFrom.clear();
    pinned = false;
}

}  // namespace Sdk
