/*
 * Loads a key-value document from an address or a local file and keeps two sets of values: the
 * last good fetch and the active set that GetString reads. Both sources end in Settle, which
 * records either the new values or the failure. ActivateAsync then copies the fetched set over the
 * active one. A failed fetch changes neither set.
 */
#include "platform/sdk/CloudRemoteConfig.h"

#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/ServiceSettings.h"

namespace Sdk {
namespace {

struct State {
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    // True from a good fetch until its activation. A later failed fetch leaves it set, so the
    // earlier values can still be activated.
    bool hasFetched = false;
    LastFetchStatus status = LastFetchStatus::Success;
    // Written on failure and not cleared by a later success, so it has meaning only while the
    // status is Failure.
    FetchFailureReason reason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point fetchTime{};
    std::string error;
};

State& state() {
    static State s;
    return s;
}

// The document's values, or nothing (with `error`) when it is not a JSON object.
std::optional<std::map<std::string, std::string>> ValuesOf(const std::string& text,
                                                           std::string& error) {
    std::optional<Engine::Json::Value> json = Engine::Json::Parse(text, error);
    if (!json) {
        return std::nullopt;
    }
    if (!json->is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json->items()) {
        // Dumping a text value would wrap it in quotes, so text is taken out directly.
        values[key] = value.is_string() ? value.get<std::string>() : Engine::Json::Dump(value);
    }
    return values;
}

// No text means the fetch itself failed and `error` says why. With text, ValuesOf replaces `error`
// when the document cannot be used.
void Settle(const std::optional<std::string>& text, std::string error) {
    State& s = state();
    if (text) {
        if (auto values = ValuesOf(*text, error)) {
            // The whole map is replaced, so a key missing from the new document does not linger
            // from the old one.
            s.fetched = std::move(*values);
            s.hasFetched = true;
            s.status = LastFetchStatus::Success;
            s.fetchTime = std::chrono::system_clock::now();
            s.error.clear();
            return;
        }
    }
    s.status = LastFetchStatus::Failure;
    s.reason = FetchFailureReason::Error;
    s.error = std::move(error);
}

}  // namespace

Engine::Task<void> CloudRemoteConfig::FetchAsync() {
    Engine::TaskCompletionSource<void> done;
    const ServiceSettings& settings = ServiceSettings::Current();
    state().status = LastFetchStatus::Pending;
    if (settings.remoteConfigUrl.empty()) {
        const auto path = Engine::Application::persistentDataPath() / "remote-config.json";
        std::optional<std::string> text = Engine::ReadWholeFile(path);
        Settle(text, text ? "" : "no remote configuration at " + path.string());
        // The local file is read within the call, so the source is completed before the task is
        // handed back.
        done.SetResult();
        return done.task();
    }
    Net::HttpCall call = Net::HttpClient::Send(
        Net::HttpRequest::Get(settings.remoteConfigUrl, settings.remoteConfigTimeoutSeconds));
    // The callback holds its own copy of the source because the local one may be gone when the
    // response arrives; mutable lets it complete that copy.
    call.task().ContinueWith([done](const Engine::Task<Net::HttpResponse>& task) mutable {
        const Net::HttpResponse& response = task.Result();
        if (response.IsSuccess()) {
            Settle(response.body, "");
        } else {
            Settle(std::nullopt, response.error);
        }
        // Comes after Settle so that code waiting on the task finds the final status and values.
        done.SetResult();
    });
    return done.task();
}

bool CloudRemoteConfig::ActivateAsync() {
    State& s = state();
    if (!s.hasFetched) {
        return false;
    }
    s.active = s.fetched;
    // A second activation without a new fetch returns false.
    s.hasFetched = false;
    return true;
}

std::string CloudRemoteConfig::GetString(const std::string& key) {
    const auto& active = state().active;
    const auto it = active.find(key);
    // A key that is absent and a key whose value is empty look the same to the caller.
    return it == active.end() ? "" : it->second;
}

LastFetchStatus CloudRemoteConfig::lastFetchStatus() {
    return state().status;
}
FetchFailureReason CloudRemoteConfig::lastFetchFailureReason() {
    return state().reason;
}
std::chrono::system_clock::time_point CloudRemoteConfig::throttledEndTime() {
    // The clock's epoch, a time long past, since nothing here throttles fetches.
    return {};
}
std::chrono::system_clock::time_point CloudRemoteConfig::fetchTime() {
    return state().fetchTime;
}
const std::string& CloudRemoteConfig::lastFetchError() {
    return state().error;
}

void CloudRemoteConfig::Reset() {
    state() = State{};
}

}  // namespace Sdk
