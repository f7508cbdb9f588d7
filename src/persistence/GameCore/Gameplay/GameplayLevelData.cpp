/*
 * Repairs a level record's fields after it has been read from a save.
 */
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"

#include <string>

#include "platform/engine/FieldRange.h"

namespace MyManager::GameCore::Gameplay {

void GameplayLevelData::OnAfterDeserialize() {
    using Engine::Json::KeepInRange;
    // The suffix completes the field name in a warning, such as "_star of level 12".
    const std::string of = " of level " + std::to_string(_level);
    KeepInRange("_result" + of, _result, GameplayLevelResult::Lock, GameplayLevelResult::Completed);
    KeepInRange("_star" + of, _star, 0, 3);
    KeepInRange("_percent" + of, _percent, 0.0f, 100.0f, 0.0f);
}

}  // namespace MyManager::GameCore::Gameplay
