#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Descriptions/TableRow.h"
#include "economy/Skin/SkinItemInfo.h"

namespace MyManager::GameCore::Skin {

// The skins of the game as the designers list them in "Economy/Skins.json", in shop order.
class SkinTable {
  public:
    static constexpr const char* kPath = "Economy/Skins";

    std::vector<SkinItemInfo> skins;
    std::string unknownIcon;

    // The one skin the game always has: the player's own red car.
    static SkinTable BuiltIn();
    // Reads the table; a table that is missing, does not parse or names a missing sprite is
    // reported as an error and the game goes on with the built-in skin alone.
    static SkinTable Load(std::string_view path = kPath);
    // Reads a parsed table; the fault in words when there is one (`out` is then undefined).
    static std::optional<std::string> Parse(const nlohmann::json& table, SkinTable& out,
                                            const TableRow::SpriteCheck& spriteExists);
};

}  // namespace MyManager::GameCore::Skin
