#pragma once

#include <string>
#include <string_view>

// The play, win and lose screens' rules that need no engine: what a hint costs and which face
// its button shows, the win banner, the coins a win pays and its advert-paid bonus, and the
// names of the screens' analytics events.
namespace MyManager::UI::Menu::PlayScreenRules {

// Coins a hint costs.
inline constexpr int kHintPrice = 200;

// The hint button's face: off (nothing to hint), paid with coins, or paid with an advert.
enum class HintFace { Off, Coin, Advert };
// Off once the car can leave, after a hint or on a tutorial level; coins when the balance
// covers the price; an advert otherwise.
HintFace HintFaceOf(bool canWin, bool wasHint, bool isTutLevel, int coinBalance);

// The win banner for a result's stars: "Best Move!!!" for 3, "Perfect!!" for 2, else "Good".
std::string WinBannerOf(int star);
// Whether the banner is the best-move one (drawn in its own colour).
bool IsBestMoveBanner(int star);

// Coins the level pays when the player goes on: what was collected in play plus the level's
// own coins.
int LevelCoins(int coinInGame, int coinPerGame);
// The advert-paid bonus, which replaces the level's coins: the bonus multiplier times the
// level's coins, or times 50 when the level pays none of its own.
int BonusCoins(int bonusValue, int coinInGame, int coinPerGame);
// The coin line of the win screen: empty when the level pays none of its own.
std::string CollectLabelOf(int coinInGame, int coinPerGame);

// "<prefix><mode>_<level number with at least three digits>": "hint_money_level_0_007".
std::string EventName(std::string_view prefix, int gameplayType, int levelIndex);

}  // namespace MyManager::UI::Menu::PlayScreenRules
