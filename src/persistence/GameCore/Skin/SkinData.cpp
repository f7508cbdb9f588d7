/*
 * Looks up the live skin record through LiveRecord's weak reference.
 */
#include "persistence/GameCore/Skin/SkinData.h"

#include "persistence/GameCore/LiveRecord.h"

namespace MyManager::GameCore::Skin {

std::shared_ptr<SkinData> SkinData::Instance() {
    return LiveRecord<SkinData>::Get();
}

}  // namespace MyManager::GameCore::Skin
