#pragma once

#include <array>
#include <string>
#include <string_view>

namespace MyManager::Utilities::Character {

// Random display names for the player and for computer players.
class CharacterNameGeneration {
  public:
    static const std::array<std::string_view, 94>& SimpleNames();

    // "Player " and a number from 1 to 999998.
    static std::string GetRandomPlayerName();
    // One time in eight a player name; otherwise a table name, perhaps with a number after it.
    static std::string GetRandomAIName();
    // Half the time the name followed directly by a number below 9999.
    static std::string GetNumberName(const std::string& rawName);
    // The name cut to `maxLength` - 1 characters and ".." when its trimmed text is longer.
    static std::string GetCompactName(const std::string& rawName, int maxLength);
};

}  // namespace MyManager::Utilities::Character
