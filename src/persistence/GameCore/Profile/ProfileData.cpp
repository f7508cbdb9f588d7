/*
 * Reaches the player's profile record through GameCoreData and keeps no copy here.
 */
#include "persistence/GameCore/Profile/ProfileData.h"

#include "persistence/GameCore/GameCoreData.h"

namespace MyManager::GameCore::Profile {

std::shared_ptr<ProfileData> ProfileData::Instance() {
    return GameCoreData::ProfileData();
}

}  // namespace MyManager::GameCore::Profile
