/*
 * Finds or creates the component that passes each frame's times to the tween manager, through one
 * static reference checked on every lookup.
 */
#include "platform/engine/TweenRunner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

Ref<TweenRunner>& CurrentRunner() {
    static Ref<TweenRunner> runner;
    return runner;
}

}  // namespace

TweenRunner* TweenRunner::Current(bool create) {
    Ref<TweenRunner>& runner = CurrentRunner();
    if (TweenRunner* live = runner.Get()) {
        // A runner whose object is being destroyed counts as absent, so a creating call replaces
        // it and a plain query gets null.
        if (!live->gameObject()->isDestroying()) {
            return live;
        }
    }
    if (!create || Runtime::Current() == nullptr) {
        return nullptr;
    }
    GameObject* host = GameObject::Create("[Tweens]");
    Object::DontDestroyOnLoad(host);
    runner = host->AddComponent<TweenRunner>();
    return runner.Get();
}

void TweenRunner::Update() {
    manager_.Update(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
}

}  // namespace Engine
