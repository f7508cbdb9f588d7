#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/engine/Routine.h"
#include "presentation/Effect/EffectAllocation.h"
#include "presentation/Effect/EffectObject.h"

namespace MyManager::GameElement::Effect {

// The pools of visual effects (car dust, sparks, the win burst): one pool per effect tag, so
// that effects are reused instead of made and destroyed. The templates load from their asset
// addresses when the manager starts; it counts as initialised once every pool marked for it
// has loaded.
class EffectManager : public Abstract::SingletonAbstract<EffectManager> {
  public:
    // Scene data: the pools, in order (a pool's index is its place here).
    std::vector<EffectAllocation> _effectAllocations;

    void LateStart() override;
    bool IsInitialized() const { return isInitialized; }
    Engine::Transform* Transform() const { return transform(); }

    // A ready instance of the pool with that tag (exact case), or null: the first hidden one,
    // else a new one while the pool has room, else (recycling pools) the next busy one in turn.
    // The caller places and shows it.
    EffectObject* GetEffectObject(std::string_view tag);
    EffectObject* GetEffectObject(std::int32_t hashTag);
    template <class T>
    T* GetEffectObject(std::string_view tag) {
        return dynamic_cast<T*>(GetEffectObject(tag));
    }
    template <class T>
    T* GetEffectObject(std::int32_t hashTag) {
        return dynamic_cast<T*>(GetEffectObject(hashTag));
    }
    // Hides every instance of every pool (a level was cleared).
    void DeactiveAllEffects();

    // Takes an instance, places it (turned towards `forward` when given), shows it and plays its
    // particles: what game code does with an effect. Null when the pool has none to give.
    static EffectObject* PlayEffect_Handle(std::string_view tag, Engine::Vector3 position,
                                           std::optional<Engine::Vector3> forward = {});

    // The pool's key for a tag: the same number on every machine and every run.
    static std::int32_t HashOf(std::string_view tag);

    std::string TypeName() const override { return "EffectManager"; }

  protected:
    void LateAwake() override {}

  private:
    Engine::Routine IELateStart();
    Engine::Routine IELoadPool(std::size_t index);
    // Builds the pool's parent and its preset instances from the loaded template.
    void FillPool(EffectAllocation& allocation);
    EffectObject* CreateInstance(EffectAllocation& allocation);
    EffectObject* Take(EffectAllocation& allocation);
    bool PreInitPoolsLoaded() const;

    bool isInitialized = false;
};

}  // namespace MyManager::GameElement::Effect
