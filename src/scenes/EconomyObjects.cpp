/*
 * Creates the skin and spin-reward managers as children of one given object and fills each from
 * its own loaded table.
 */
#include "scenes/EconomyObjects.h"

#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "economy/Reward/SpinReward/SpinRewardTable.h"
#include "economy/Skin/SkinManager.h"
#include "economy/Skin/SkinTable.h"
#include "platform/engine/GameObject.h"

namespace Scenes {

// `core` is dereferenced without a check, so it must not be null.
void AddSkinAndSpinManagers(Engine::GameObject* core) {
    using namespace MyManager::GameCore;
    auto* skins = Engine::GameObject::Create("SkinManager", core->transform())
                      ->AddComponent<Skin::SkinManager>();
    // Filled only after AddComponent has returned, so nothing running inside that call sees these
    // values.
    Skin::SkinTable skinTable = Skin::SkinTable::Load();
    skins->_skinInfos = std::move(skinTable.skins);
    skins->_unknownIcon = std::move(skinTable.unknownIcon);

    auto* spin = Engine::GameObject::Create("SpinRewardManager", core->transform())
                     ->AddComponent<Reward::SpinReward::SpinRewardManager>();
    Reward::SpinReward::SpinRewardTable wheel = Reward::SpinReward::SpinRewardTable::Load();
    spin->_version = wheel.version;
    spin->_isEnable = true;
    spin->_freeSpinDuration_Str = wheel.freeSpinDuration;
    // `wheel` is a local about to end, so its slots are moved out; don't read them from it
    // afterwards.
    spin->_spinRewardItems = std::move(wheel.slots);
    spin->_defaultIcon = std::move(wheel.defaultIcon);
}

}  // namespace Scenes
