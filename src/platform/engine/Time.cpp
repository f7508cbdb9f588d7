/*
 * Forwards each clock read and setting to the current Runtime, which is looked up on every call,
 * so no state is kept here. Without a runtime the clocks read 0, while timeScale, fixedDeltaTime
 * and maximumDeltaTime give 1, 0.02 and 1/3.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Runtime.h"

namespace Engine {

float Time::deltaTime() {
    return Runtime::Current() ? Runtime::Current()->deltaTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return Runtime::Current() ? Runtime::Current()->unscaledDeltaTime() : 0.0f;
}
float Time::time() {
    // A float holds about seven digits, so time gets coarser as it grows: near 100000 seconds,
    // neighbouring values lie about 0.008 apart.
    return Runtime::Current() ? static_cast<float>(Runtime::Current()->time()) : 0.0f;
}
float Time::unscaledTime() {
    return Runtime::Current() ? static_cast<float>(Runtime::Current()->unscaledTime()) : 0.0f;
}
float Time::realtimeSinceStartup() {
    return Runtime::Current() ? static_cast<float>(Runtime::Current()->realtimeSinceStartup())
                              : 0.0f;
}
int Time::frameCount() {
    return Runtime::Current() ? static_cast<int>(Runtime::Current()->frameCount()) : 0;
}
float Time::timeScale() {
    return Runtime::Current() ? Runtime::Current()->timeScale() : 1.0f;
}
void Time::SetTimeScale(float value) {
    // Without a runtime the value is dropped, not kept for one that starts later.
    if (Runtime::Current()) {
        Runtime::Current()->SetTimeScale(value);
    }
}
float Time::fixedDeltaTime() {
    return Runtime::Current() ? Runtime::Current()->fixedDeltaTime() : 0.02f;
}
void Time::SetFixedDeltaTime(float value) {
    if (Runtime::Current()) {
        Runtime::Current()->SetFixedDeltaTime(value);
    }
}
float Time::maximumDeltaTime() {
    return Runtime::Current() ? Runtime::Current()->maximumDeltaTime() : 1.0f / 3.0f;
}
void Time::SetMaximumDeltaTime(float value) {
    if (Runtime::Current()) {
        Runtime::Current()->SetMaximumDeltaTime(value);
    }
}

}  // namespace Engine
