#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Scenes {

// The designer's switches of the start-up scene.
struct StartupSettings {
    bool isEnableDebug = true;
    bool isTestMode = false;
    bool isRecordMode = false;
    // "--level N": open straight into parking level N (1-based); 0 starts the game as usual.
    int parkingLevel = 0;
    // "--continue": straight into the player's next parking level (the level after the last one
    // won) instead of the home screen.
    bool continueParking = false;
    // "--daily": open the daily parking puzzle of this day (YYYY-MM-DD) instead.
    std::string dailyDay{};
    // "--mode water [--level N]": open straight into water-sort level N (0: the player's next).
    bool waterMode = false;
    int waterLevel = 0;
};

// Build indices of the game's scenes.
inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;

// Registers every scene of the game with the engine's scene manager.
void RegisterScenes(const StartupSettings& settings);
// The scene the game opens with: the start-up scene (the loading screen then opens "Main").
int FirstSceneIndex(const StartupSettings& settings);

// The start-up scene: the game manager with every manager under it, and the loading screen.
void BuildStartupScene(const StartupSettings& settings);
// The data managers and the settings managers, each on its own object under `root` (the game
// manager's object, so that they survive the scene switch).
void AddSaveDataManagers(Engine::GameObject* root);
// The inventory, profile, reward and offline-reward managers under the core manager's object.
void AddEconomyManagers(Engine::GameObject* core);
// The service managers (remote configuration, analytics, cloud, sign-in, connectivity, clock,
// reminders...), each on its own object under `root`.
void AddServiceManagers(Engine::GameObject* root);

}  // namespace Scenes
