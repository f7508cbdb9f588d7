/*
 * Looks a score up in a map first and loads the level's JSON only on a miss.
 */
#include "ui/Menu/LevelDifficulties.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

namespace MyManager::UI::Menu {

int32_t LevelDifficulties::Of(const std::string& resourcePath) {
    if (const auto found = known_.find(resourcePath); found != known_.end()) {
        return found->second;
    }
    int32_t difficulty = 0;
    const auto file = Engine::Resources::LoadJson(resourcePath);
    if (file != nullptr && file->is_object()) {
        const auto score = file->find("difficulty");
        if (score != file->end() && score->is_number_integer()) {
            const auto value = score->get<int64_t>();
            // Checked in 64 bits before narrowing, so 4294967301 gives 0, not 5.
            difficulty = value >= 1 && value <= 10 ? static_cast<int32_t>(value) : 0;
        }
    }
    // Failures are stored as 0 too, so this object does not load a missing or bad file again.
    known_.emplace(resourcePath, difficulty);
    return difficulty;
}

}  // namespace MyManager::UI::Menu
