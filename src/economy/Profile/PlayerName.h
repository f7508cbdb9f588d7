#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace MyManager::GameCore::Profile {

// The longest player name the game keeps, in characters: it fits the home screen's name field
// and every leaderboard line.
inline constexpr std::size_t kPlayerNameMaxLength = 20;

// The name as the save keeps it: control characters (the bidirectional ones too) gone, a tab or
// line break made a space, bytes that are no UTF-8 dropped, runs of spaces made one, no spaces at
// either end, and at most kPlayerNameMaxLength characters. Empty when nothing printable is left.
std::string CleanPlayerName(std::string_view typed);

}  // namespace MyManager::GameCore::Profile
