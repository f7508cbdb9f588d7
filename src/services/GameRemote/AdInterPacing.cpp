#include "services/GameRemote/AdInterPacing.h"

#include <cstddef>

namespace MyManager::GameRemote {
namespace {

// The table's value for tier `i`: its own, or its last when the table is shorter; none when
// the table is empty.
std::optional<int> TierValue(const std::vector<int>& table, std::size_t i) {
    if (table.empty()) {
        return std::nullopt;
    }
    return i < table.size() ? table[i] : table.back();
}

}  // namespace

bool AdInterPacing::Allows(const IntList& levels, const IntList& plays, const IntList& times,
                           int playLevel, int playCount, double secondsSinceLastShow) {
    if (!levels || !plays || !times) {
        return true;
    }
    for (std::size_t i = levels->size(); i-- > 0;) {
        if (playLevel < (*levels)[i]) {
            continue;
        }
        const std::optional<int> play = TierValue(*plays, i);
        if (play && playCount >= *play) {
            return true;
        }
        const std::optional<int> time = TierValue(*times, i);
        if (time && secondsSinceLastShow >= *time) {
            return true;
        }
    }
    return false;
}

}  // namespace MyManager::GameRemote
