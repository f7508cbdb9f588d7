#include "platform/sdk/ServiceSettings.h"

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "platform/sdk/SettingsField.h"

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
    ServiceSettings settings = base.value_or(ServiceSettings{});
    std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        return settings;
    }
    std::string error;
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(*text, error);
    if (!json || !json->is_object()) {
        Engine::Debug::LogWarning(path.string() + " is not a JSON object; the defaults stay" +
                                  (error.empty() ? "" : ": " + error));
        return settings;
    }
    static const char* const kKeys[] = {
        "internetHosts",      "timeUrl",         "ipstackUrl",
        "ipstackKey",         "ipinfoUrl",       "ipinfoToken",
        "ipapiUrl",           "remoteConfigUrl", "remoteConfigTimeoutSeconds",
        "analyticsUploadUrl", "cloudOutcome",    "cloudSlowSeconds"};
    for (const auto& [key, value] : json->items()) {
        bool known = false;
        for (const char* name : kKeys) {
            known = known || key == name;
        }
        if (!known) {
            Engine::Debug::LogWarning(std::string(ServiceSettings::kFileName) + ": unknown key '" +
                                      key + "' ignored");
        }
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
    if (!pinned) {
        current.reset();
    }
}

ServiceSettings ServiceSettings::Offline() {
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

void ServiceSettings::Reset() {
    std::lock_guard lock(settingsMutex);
    current.reset();
    readFrom.clear();
    pinned = false;
}

}  // namespace Sdk
