#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Descriptions/TableRow.h"
#include "economy/Reward/SpinReward/SpinRewardItem.h"

namespace MyManager::GameCore::Reward::SpinReward {

// The prize wheel as the designers set it in "Economy/SpinRewards.json": the slots in wheel
// order, the wait between free spins and the icon of a skin slot once every skin is won.
class SpinRewardTable {
  public:
    static constexpr const char* kPath = "Economy/SpinRewards";
    static constexpr const char* kDefaultDuration = "1.00:00:00";

    int version = 1;
    std::string freeSpinDuration = kDefaultDuration;
    std::string defaultIcon = "coin";
    std::vector<SpinRewardItem> slots;

    // A plain wheel of coin prizes, for a table that cannot be read.
    static SpinRewardTable BuiltIn();
    // Reads the table; a fault is reported as an error and the built-in wheel is used.
    static SpinRewardTable Load(std::string_view path = kPath);
    static std::optional<std::string> Parse(const nlohmann::json& table, SpinRewardTable& out,
                                            const TableRow::SpriteCheck& spriteExists);
};

}  // namespace MyManager::GameCore::Reward::SpinReward
