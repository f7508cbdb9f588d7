#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ManagerSteps.h"
#include "core/Threading/TaskProgress.h"
#include "platform/engine/Task.h"

namespace MyManager {

// One record written by the game manager's save (its data manager's file).
struct SaveStep {
    std::string_view name;
    std::function<void()> save;
};

// Every sequence that starts the game's managers, in the order the start-up scene gives them.
// The scene wiring names every manager (it sits above all of them); the game manager, the core
// manager and the gameplay manager only run the rows they are handed, so no layer reaches up to
// the managers it starts.
struct ManagerStartOrder {
    // GameManager::LoadResources: preloads the inventory item descriptions with a progress
    // record (InventoryResourcesManager.LoadAsset_InventoryAsset). Empty while the inventory
    // resources manager is not built; the load then completes at once.
    std::function<Engine::Task<void>(std::shared_ptr<Threading::TaskProgress>)> loadResources;
    // GameManager::UnloadResources: releases the cached item and reward descriptions.
    std::function<void()> unloadResources;
    // GameManager::LoadManager, after collection is switched off.
    std::vector<ManagerStep> loadManager;
    // GameCoreManager::LateStart: the economy managers.
    std::vector<ManagerStep> gameCore;
    // GameplayManager's start: before its records, then after the mode controllers, then the
    // interface.
    std::vector<ManagerStep> gameplayEconomy;
    std::vector<ManagerStep> gameplayElements;
    std::vector<ManagerStep> gameplayInterface;
    // GameManager::LoadGameplay: starts the gameplay manager unless it is starting or started.
    std::function<void()> loadGameplay;
    // GameManager's save: every data manager writes its file, in this order.
    std::vector<SaveStep> saveGameData;
};

}  // namespace MyManager
