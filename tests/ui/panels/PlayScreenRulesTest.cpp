// The play and end-of-level screens' rules on their own: the hint button's face, the win banner,
// what a win pays with and without the advert bonus, and the analytics event names.

#include <gtest/gtest.h>

#include "ui/Menu/PlayScreenRules.h"

namespace UiTest {
namespace {

namespace Rules = MyManager::UI::Menu::PlayScreenRules;
using Rules::HintFace;

TEST(PlayScreenRules, TheHintFaceFollowsTheBoardAndTheBalance) {
    struct Case {
        bool canWin, wasHint, isTut;
        int coins;
        HintFace face;
    };
    const Case cases[] = {
        {false, false, false, 200, HintFace::Coin},    // exactly the price
        {false, false, false, 199, HintFace::Advert},  // one short: an advert pays
        {false, false, false, 0, HintFace::Advert},
        {true, false, false, 5000, HintFace::Off},  // the car can already leave
        {false, true, false, 5000, HintFace::Off},  // one hint per level
        {false, false, true, 5000, HintFace::Off},  // the tutorial shows the way itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::HintFaceOf(c.canWin, c.wasHint, c.isTut, c.coins), c.face)
            << c.canWin << c.wasHint << c.isTut << " " << c.coins;
    }
}

TEST(PlayScreenRules, TheWinBannerRatesTheStars) {
    const std::pair<int, const char*> cases[] = {
        {3, "Best Move!!!"}, {2, "Perfect!!"}, {1, "Good"}, {0, "Good"}, {7, "Good"}};
    for (const auto& [star, banner] : cases) {
        EXPECT_EQ(Rules::WinBannerOf(star), banner) << star;
        EXPECT_EQ(Rules::IsBestMoveBanner(star), star == 3) << star;
    }
}

TEST(PlayScreenRules, AWinPaysItsCoinsOrTheBonusInstead) {
    struct Case {
        int bonusValue, coinInGame, coinPerGame;
        int pays, bonus;
        const char* label;
    };
    const Case cases[] = {
        {2, 0, 50, 50, 100, "50 <sprite=0>"},
        // A level that pays nothing of its own: the bonus is counted on 50, the label is empty.
        {2, 0, 0, 0, 100, ""},
        {3, 10, 50, 60, 180, "60 <sprite=0>"},
        {5, 7, 0, 7, 250, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::LevelCoins(c.coinInGame, c.coinPerGame), c.pays);
        EXPECT_EQ(Rules::BonusCoins(c.bonusValue, c.coinInGame, c.coinPerGame), c.bonus);
        EXPECT_EQ(Rules::CollectLabelOf(c.coinInGame, c.coinPerGame), c.label);
    }
}

TEST(PlayScreenRules, EventNamesCarryTheModeAndTheLevelNumber) {
    EXPECT_EQ(Rules::EventName("hint_money_level_", 0, 6), "hint_money_level_0_007");
    EXPECT_EQ(Rules::EventName("skip_level_", 1, 0), "skip_level_1_001");
    EXPECT_EQ(Rules::EventName("replay_level_", 0, 1233), "replay_level_0_1234");
}

}  // namespace
}  // namespace UiTest
