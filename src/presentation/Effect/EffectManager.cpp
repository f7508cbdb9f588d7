/*
 * Keeps a pool of reusable instances per effect tag and hands them out. On start, LateStart
 * launches IELateStart, which runs one IELoadPool per pool and waits until the pools marked
 * _preInit are loaded. A load ends in FillPool or in a logged error, and both set _isLoaded, the
 * flag that the wait polls. Requests by tag or hash meet in Take, which picks or makes an
 * instance; PlayEffect_Handle wraps that for game code and gives null until isInitialized is set.
 */
#include "presentation/Effect/EffectManager.h"

#include <algorithm>
#include <exception>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/AddressLoader.h"
#include "presentation/Effect/EffectTemplate.h"

namespace MyManager::GameElement::Effect {

namespace {

// The pool's mistakes are the content's: they are shown while debugging only.
void LogPoolError(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogError(message);
    }
}

}  // namespace

// Unsigned arithmetic wraps, so the result is defined for tags of any length. The last cast keeps
// the bits: an empty tag gives 2166136261, returned as -2128831035.
std::int32_t EffectManager::HashOf(std::string_view tag) {
    // FNV-1a over the UTF-8 bytes.
    std::uint32_t hash = 2166136261u;
    for (const char c : tag) {
        // Where char is signed, a byte such as 0xC3 would widen to 0xFFFFFFC3 and change the upper
        // bits; the cast keeps the hash equal across platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

void EffectManager::LateStart() {
    if (!StartCoroutine(IELateStart())) {
        // An inactive manager loads nothing; the game must not wait for it for ever.
        Engine::Debug::LogError("EffectManager: its object is inactive; no effects are loaded");
        isInitialized = true;
    }
}

Engine::Routine EffectManager::IELateStart() {
    Engine::Debug::Log("Effect Loading");
    isInitialized = false;
    for (std::size_t i = 0; i < _effectAllocations.size(); ++i) {
        _effectAllocations[i]._index = static_cast<std::int32_t>(i);
        // The loads overlap: a pool waiting for its asset doesn't hold up the next one.
        StartCoroutine(IELoadPool(i));
    }
    co_await Engine::WaitUntil{[this] { return PreInitPoolsLoaded(); }};
    Engine::Debug::Log("Effect Loaded");
    isInitialized = true;
}

bool EffectManager::PreInitPoolsLoaded() const {
    // Pools without _preInit pass whether loaded or not, so they may still be loading once the
    // manager is ready. An empty list passes at once.
    return std::all_of(_effectAllocations.begin(), _effectAllocations.end(),
                       [](const EffectAllocation& a) { return !a._preInit || a._isLoaded; });
}

// Every way out must set _isLoaded, directly or through FillPool, even on failure; otherwise a
// _preInit pool would keep IELateStart waiting for ever. A template already set wins over the
// address.
Engine::Routine EffectManager::IELoadPool(std::size_t index) {
    {
        EffectAllocation& allocation = _effectAllocations[index];
        allocation._isLoaded = false;
        if (allocation._tag.empty()) {
            LogPoolError("string.IsNullOrEmpty(_tag): " + std::to_string(index));
            allocation._isLoaded = true;
            co_return;
        }
        if (allocation._effectObject_Prf.valid()) {
            FillPool(allocation);  // the scene gave the template itself
            co_return;
        }
        if (allocation._effectObject_AR.empty()) {
            LogPoolError("_effectObject_Prf == null: " + allocation._tag);
            allocation._isLoaded = true;
            co_return;
        }
    }
    const std::string address = _effectAllocations[index]._effectObject_AR;
    std::optional<Engine::Json::Value> loaded;
    std::string why;
    // An exception that escaped here would skip the code below that marks the pool as loaded, so
    // it is turned into text for the log.
    try {
        loaded = co_await Sdk::AddressLoader::LoadAssetAsync(address);
    } catch (const std::exception& error) {
        why = error.what();
    }
    // Looked up again by index after the wait: a reference held across it would dangle if the
    // vector had reallocated meanwhile.
    EffectAllocation& allocation = _effectAllocations[index];
    std::optional<EffectTemplate> effect;
    if (loaded) {
        effect = EffectTemplate::FromJson(*loaded, why);
    }
    // A failed load and an unusable description both end here, with the reason in why.
    if (!effect) {
        LogPoolError("_effectObject_Prf == null: " + allocation._tag + " (" + address + ": " + why +
                     ")");
        allocation._isLoaded = true;
        co_return;
    }
    allocation._effectObject_Prf = effect->ToPrefab(allocation._tag);
    FillPool(allocation);
}

void EffectManager::FillPool(EffectAllocation& allocation) {
    allocation._hashTag = HashOf(allocation._tag);
    allocation._effectObjects.clear();
    // A negative maximum cast straight to size_t would become a huge number and make reserve
    // throw.
    allocation._effectObjects.reserve(
        static_cast<std::size_t>(std::max<std::int32_t>(0, allocation._spawnerMaxCount)));
    allocation._recycleIndex = -1;
    if (!allocation._parent) {
        allocation._parent =
            Engine::GameObject::Create(allocation._tag + " Parent", transform())->transform();
    }
    // The maximum also caps the presets: 30 presets with a maximum of 20 make 20. A negative
    // result makes none.
    const std::int32_t preset =
        std::min(allocation._presetSpawnerCount, allocation._spawnerMaxCount);
    for (std::int32_t i = 0; i < preset; ++i) {
        CreateInstance(allocation);
    }
    // Set last, so that whoever sees the flag finds the hash, the parent and the presets in place.
    allocation._isLoaded = true;
}

// Doesn't check the maximum itself; FillPool and Take do so before calling. The new instance joins
// the pool hidden, and null means that the template or parent is missing or that no EffectObject
// came out.
EffectObject* EffectManager::CreateInstance(EffectAllocation& allocation) {
    if (!allocation._parent || !allocation._effectObject_Prf.valid()) {
        return nullptr;
    }
    auto* effect = allocation._effectObject_Prf.Instantiate<EffectObject>(allocation._parent.Get());
    if (effect == nullptr) {
        return nullptr;
    }
    effect->Initialized();
    allocation._effectObjects.emplace_back(effect);
    return effect;
}

// Nothing marks the result as taken: until the caller shows it, the next call finds the same
// hidden instance again.
EffectObject* EffectManager::Take(EffectAllocation& allocation) {
    // Instances that went with a scene drop out of the pool.
    std::erase_if(allocation._effectObjects,
                  [](const Engine::Ref<EffectObject>& e) { return !e.IsAlive(); });
    for (const Engine::Ref<EffectObject>& instance : allocation._effectObjects) {
        if (!instance->IsActive()) {
            return instance.Get();
        }
    }
    const auto count = static_cast<std::int32_t>(allocation._effectObjects.size());
    // Counted after the dead ones are dropped, so their places can be filled again: 20 instances
    // less 2 gone leave room for 2 new ones.
    if (count < allocation._spawnerMaxCount) {
        return CreateInstance(allocation);
    }
    // The zero count matters when the maximum is 0 or less: a recycling pool would otherwise index
    // an empty vector.
    if (!allocation._recycle || count == 0) {
        return nullptr;
    }
    // With three instances the index runs 0, 1, 2, 0. The comparison with count also brings it
    // back to 0 when the pool has shrunk below it.
    allocation._recycleIndex =
        allocation._recycleIndex + 1 >= count ? 0 : allocation._recycleIndex + 1;
    return allocation._effectObjects[static_cast<std::size_t>(allocation._recycleIndex)].Get();
}

EffectObject* EffectManager::GetEffectObject(std::string_view tag) {
    for (EffectAllocation& allocation : _effectAllocations) {
        if (!allocation._tag.empty() && allocation._tag == tag) {
            return Take(allocation);
        }
    }
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning("effectAllocation == null: " + std::string(tag));
    }
    return nullptr;
}

EffectObject* EffectManager::GetEffectObject(std::int32_t hashTag) {
    for (EffectAllocation& allocation : _effectAllocations) {
        // _hashTag is filled in by FillPool, so a pool still loading is skipped instead of being
        // matched on its initial 0.
        if (allocation._isLoaded && !allocation._tag.empty() && allocation._hashTag == hashTag) {
            return Take(allocation);
        }
    }
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning("effectAllocation == null: " + std::to_string(hashTag));
    }
    return nullptr;
}

void EffectManager::DeactiveAllEffects() {
    for (EffectAllocation& allocation : _effectAllocations) {
        for (const Engine::Ref<EffectObject>& instance : allocation._effectObjects) {
            // Dead instances leave the list only in Take, so null references can still turn up
            // here.
            if (EffectObject* effect = instance.Get()) {
                effect->DeactiveEffect();
            }
        }
    }
}

EffectObject* EffectManager::PlayEffect_Handle(std::string_view tag, Engine::Vector3 position,
                                               std::optional<Engine::Vector3> forward) {
    EffectManager* manager = Instance();
    if (manager == nullptr || !manager->IsInitialized()) {
        return nullptr;
    }
    EffectObject* effect = manager->GetEffectObject(tag);
    if (effect == nullptr) {
        return nullptr;
    }
    // Effects sit under the manager's pools; the position asked for is in the world.
    const Engine::Transform* parent = effect->transform()->parent();
    // For a parent at (100, 0, 0), neither turned nor scaled, the world position (130, 20, 0)
    // becomes (30, 20, 0).
    const Engine::Vector3 local =
        parent != nullptr ? parent->InverseTransformPoint(position) : position;
    if (forward) {
        effect->Setup(local, *forward);
    } else {
        effect->Setup(local);
    }
    // Placed before it is shown, so it doesn't appear at its previous spot. ActiveEffect may
    // decline an HD-only effect; a hidden one then stays hidden, its particles aren't started, and
    // the caller still gets the instance.
    effect->ActiveEffect();
    if (effect->IsActive()) {
        effect->PlayPSEffect();
    }
    return effect;
}

}  // namespace MyManager::GameElement::Effect
