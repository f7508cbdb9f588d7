/*
 * Reads the store's behaviour from a JSON settings file laid over the built-in defaults. Read
 * starts from a default object, takes over the fields the file gives, passes the two durations
 * through a sanity check and turns the outcome names into enum values. NameOf supplies the
 * spelling for that last step, so names are written and recognised from one place.
 */
#include "platform/sdk/StoreSettings.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/sdk/SettingsField.h"
#include "platform/sdk/SettingsFile.h"

namespace Sdk {
namespace {

// Read recognises only the outcomes listed here, so a new one must be added to this list as well
// as to NameOf.
constexpr StoreOutcome kOutcomes[] = {StoreOutcome::Buy, StoreOutcome::Cancel, StoreOutcome::Fail,
                                      StoreOutcome::Pending, StoreOutcome::Owned};

void KeepSane(double& field, double fallback, const char* key) {
    KeepSettingSane(field, fallback, StoreSettings::kFileName, key);
}

}  // namespace

const char* StoreSettings::NameOf(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::Buy:
            return "buy";
        case StoreOutcome::Cancel:
            return "cancel";
        case StoreOutcome::Fail:
            return "fail";
        case StoreOutcome::Pending:
            return "pending";
        case StoreOutcome::Owned:
            return "owned";
    }
    // Reached only by a value outside the enum.
    return "buy";
}

StoreSettings StoreSettings::Read() {
    StoreSettings settings;
    std::optional<Engine::Json::Value> json =
        ReadSettingsObject(Engine::Application::persistentDataPath() / kFileName, kFileName,
                           {"initSeconds", "unavailable", "pendingSeconds", "outcomes"});
    if (!json) {
        return settings;
    }
    // An untouched copy for the fallbacks, since the fields in `settings` may already hold the
    // file's values when they are checked.
    const StoreSettings defaults;
    TakeSettingsField(*json, kFileName, "initSeconds", settings.initSeconds);
    TakeSettingsField(*json, kFileName, "unavailable", settings.unavailable);
    TakeSettingsField(*json, kFileName, "pendingSeconds", settings.pendingSeconds);
    KeepSane(settings.initSeconds, defaults.initSeconds, "initSeconds");
    KeepSane(settings.pendingSeconds, defaults.pendingSeconds, "pendingSeconds");
    std::vector<std::string> names;
    TakeSettingsField(*json, kFileName, "outcomes", names);
    // File order and repeats are kept: "fail", "fail", "buy" queues two failures and then a
    // purchase. Names must match exactly, so "Buy" is ignored with a warning.
    for (const std::string& name : names) {
        bool known = false;
        for (StoreOutcome outcome : kOutcomes) {
            if (name == NameOf(outcome)) {
                settings.outcomes.push_back(outcome);
                known = true;
            }
        }
        if (!known) {
            Engine::Debug::LogWarning(std::string(kFileName) + ": unknown outcome '" + name +
                                      "' ignored (buy, cancel, fail, pending or owned)");
        }
    }
    return settings;
}

}  // namespace Sdk
