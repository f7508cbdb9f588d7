#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "presentation/Effect/EffectObject.h"

namespace MyManager::GameElement::Effect {

// One pool of the effect manager: the instances of one effect, kept for reuse.
struct EffectAllocation {
    // Scene values.
    std::string _tag;      // the effect's name; required
    bool _preInit = true;  // the manager counts as ready only once this pool has loaded
    std::int32_t _spawnerMaxCount = 20;
    std::int32_t _presetSpawnerCount = 0;    // instances made when the pool loads
    bool _recycle = false;                   // when full and all busy, take busy instances in turn
    std::string _effectObject_AR;            // the template's asset address
    Engine::Prefab _effectObject_Prf;        // the loaded template (may also be set in the scene)
    Engine::Ref<Engine::Transform> _parent;  // made under the manager when missing

    // Filled in as the pool loads and is used.
    std::int32_t _hashTag = 0;
    std::int32_t _recycleIndex = -1;
    std::int32_t _index = 0;
    std::vector<Engine::Ref<EffectObject>> _effectObjects;
    // The load has finished, well or not (the start waits on it).
    bool _isLoaded = false;

    const std::string& Tag() const { return _tag; }
    std::int32_t HashTag() const { return _hashTag; }
    std::int32_t AllocationsCount() const { return _spawnerMaxCount; }
    const Engine::Prefab& EffectObject_Prf() const { return _effectObject_Prf; }
    Engine::Transform* Parent() const { return _parent.Get(); }
    const std::vector<Engine::Ref<EffectObject>>& EffectObjects() const { return _effectObjects; }
    std::int32_t Index() const { return _index; }
    bool PreInit() const { return _preInit; }
};

}  // namespace MyManager::GameElement::Effect
