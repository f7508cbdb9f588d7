/*
 * Pure functions that turn a level's results and the coin balance into button faces, texts, sums
 * and event names.
 */
#include "ui/Menu/PlayScreenRules.h"

#include "services/Analytics/AnalyticsEvents.h"

namespace MyManager::UI::Menu::PlayScreenRules {

HintFace HintFaceOf(bool canWin, bool wasHint, bool isTutLevel, int coinBalance) {
    if (canWin || wasHint || isTutLevel) {
        return HintFace::Off;
    }
    // A balance of exactly 200 is enough for the coin face.
    return coinBalance >= kHintPrice ? HintFace::Coin : HintFace::Advert;
}

std::string WinBannerOf(int star) {
    switch (star) {
        case 3:
            return "Best Move!!!";
        case 2:
            return "Perfect!!";
        default:
            return "Good";
    }
}

bool IsBestMoveBanner(int star) {
    return star == 3;
}

int LevelCoins(int coinInGame, int coinPerGame) {
    return coinInGame + coinPerGame;
}

int BonusCoins(int bonusValue, int coinInGame, int coinPerGame) {
    // The fixed 50 leaves out coinInGame as well. With a multiplier of 3 and 10 coins collected, a
    // coinPerGame of 50 pays 180, while a coinPerGame of 0 pays 150.
    const int base = coinPerGame < 1 ? 50 : LevelCoins(coinInGame, coinPerGame);
    return bonusValue * base;
}

std::string CollectLabelOf(int coinInGame, int coinPerGame) {
    if (coinPerGame < 1) {
        return "";
    }
    return std::to_string(LevelCoins(coinInGame, coinPerGame)) + " <sprite=0>";
}

std::string EventName(std::string_view prefix, int gameplayType, int levelIndex) {
    // Level indexes count from 0 and names from 1, so index 6 is written as 007.
    return std::string(prefix) + std::to_string(gameplayType) + "_" +
           Analytics::AnalyticsEvents::ThreeDigits(levelIndex + 1);
}

}  // namespace MyManager::UI::Menu::PlayScreenRules
