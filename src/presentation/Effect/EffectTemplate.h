#pragma once

#include <optional>
#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/Prefab.h"
#include "platform/render/ParticleSystem.h"

namespace MyManager::GameElement::Effect {

// An effect's template as the content describes it (a JSON asset): how long it shows, whether
// it is HD-only, and the particle burst it plays. Angles in the file are degrees, measured
// anticlockwise from the effect's forward direction; sizes and speeds are screen reference
// units.
struct EffectTemplate {
    bool isOnlyHDQuality = false;
    bool isEnable_AutoDeactive = true;
    float deactiveTime = 1.0f;
    int sortingOrder = 50;
    std::optional<Engine::Render::ParticleBurst> particles;

    // Reads a template; on a bad field returns nothing and says which field and why.
    static std::optional<EffectTemplate> FromJson(const Engine::Json::Value& json,
                                                  std::string& error);
    // The template as a prefab named `tag`: an object with the effect and its particles.
    Engine::Prefab ToPrefab(const std::string& tag) const;
};

}  // namespace MyManager::GameElement::Effect
