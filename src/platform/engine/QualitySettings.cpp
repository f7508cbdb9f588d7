/*
 * Stores the quality values in one struct behind a mutex. Getters read through Get; setters limit
 * their input and write through Change, which then raises `changed` so that listeners can read the
 * new values.
 */
#include "platform/engine/QualitySettings.h"

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {
struct Values {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    // An index into `names`, so 3 is "High"; the setters keep it within the list.
    int level = 3;
    int vSync = 1;
    int antiAliasing = 0;
    float shadowDistance = 40.0f;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowQuality shadows = ShadowQuality::All;
    int mipmapLimit = 0;
};
std::mutex valuesMutex;
Values values;

// The inner block frees the mutex before the event is raised; a listener that calls a getter would
// otherwise lock it twice. The event is raised even when the edit leaves the value as it was.
template <class Edit>
void Change(Edit&& edit) {
    {
        std::lock_guard lock(valuesMutex);
        edit(values);
    }
    QualitySettings::changed().Raise();
}
// The plain `auto` return type makes a copy while the lock is held, so no reference into `values`
// gets out.
template <class Read>
auto Get(Read&& read) {
    std::lock_guard lock(valuesMutex);
    return read(values);
}
}  // namespace

std::vector<std::string> QualitySettings::names() {
    return Get([](const Values& v) { return v.names; });
}
void QualitySettings::SetNames(std::vector<std::string> names) {
    // An empty list would leave no valid level and give the clamp below an upper bound of -1.
    if (names.empty()) {
        return;
    }
    Change([&](Values& v) {
        v.names = std::move(names);
        // A shorter list pulls the level down: level 5 with three new names becomes 2.
        v.level = std::clamp(v.level, 0, static_cast<int>(v.names.size()) - 1);
    });
}
int QualitySettings::GetQualityLevel() {
    return Get([](const Values& v) { return v.level; });
}
void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    Change(
        [&](Values& v) { v.level = std::clamp(level, 0, static_cast<int>(v.names.size()) - 1); });
}
int QualitySettings::vSyncCount() {
    return Get([](const Values& v) { return v.vSync; });
}
void QualitySettings::SetVSyncCount(int value) {
    Change([&](Values& v) { v.vSync = std::clamp(value, 0, 4); });
}
int QualitySettings::antiAliasing() {
    return Get([](const Values& v) { return v.antiAliasing; });
}
void QualitySettings::SetAntiAliasing(int value) {
    // Tested from the top down: 6 gives 4, while 1 and negative values give 0.
    const int rounded = value >= 8 ? 8 : value >= 4 ? 4 : value >= 2 ? 2 : 0;
    Change([&](Values& v) { v.antiAliasing = rounded; });
}
float QualitySettings::shadowDistance() {
    return Get([](const Values& v) { return v.shadowDistance; });
}
void QualitySettings::SetShadowDistance(float value) {
    // With 0 as the first argument, a NaN also ends up as 0, because the comparison with it is
    // false.
    Change([&](Values& v) { v.shadowDistance = std::max(0.0f, value); });
}
ShadowResolution QualitySettings::shadowResolution() {
    return Get([](const Values& v) { return v.shadowResolution; });
}
void QualitySettings::SetShadowResolution(ShadowResolution value) {
    Change([&](Values& v) { v.shadowResolution = value; });
}
ShadowQuality QualitySettings::shadows() {
    return Get([](const Values& v) { return v.shadows; });
}
void QualitySettings::SetShadows(ShadowQuality value) {
    Change([&](Values& v) { v.shadows = value; });
}
int QualitySettings::globalTextureMipmapLimit() {
    return Get([](const Values& v) { return v.mipmapLimit; });
}
void QualitySettings::SetGlobalTextureMipmapLimit(int value) {
    Change([&](Values& v) { v.mipmapLimit = std::clamp(value, 0, 3); });
}

Event<>& QualitySettings::changed() {
    // Created on first use, so code that subscribes during static initialization finds it ready.
    static Event<> event;
    return event;
}

void QualitySettings::ResetToDefaults() {
    // Restores the level names too and raises the event once; listeners stay subscribed, as the
    // event is not part of Values.
    Change([](Values& v) { v = Values{}; });
}

}  // namespace Engine
