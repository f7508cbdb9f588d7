#include <gmock/gmock.h>

#include <set>

#include "EconomyFixture.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "platform/engine/Random.h"

namespace EconomyTest {
namespace {

using MyManager::GameCore::Skin::SkinData;
using ::testing::ElementsAre;

class Skins : public EconomyFixture {};

TEST_F(Skins, ANewPlayerOwnsAndWearsSkinZeroAndIsOfferedALockedFreeSkin) {
    Start({FoundSkin(false, false), CoinSkin(100), FoundSkin(true, false), AdvertSkin(3)});
    const auto data = SkinData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(skins_->IsUnlockSkin(0, SkinType::Default));
    EXPECT_TRUE(skins_->IsEquipSkin(0, SkinType::Default));
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(skins_->IsUnlockSkin(i, SkinType::Default)) << i;
    }
    // Skins 1 and 2 are free skins by their flags (a coin skin is one unless it says not).
    EXPECT_THAT(std::set<int>({1, 2}), ::testing::Contains(skins_->GetFreeSkinIndex()));
    EXPECT_EQ(data->ElementCount(), 4);
    EXPECT_EQ(skins_->EquippedCarSprite(), "skin_14") << "a skin without a car wears its icon";
}

TEST_F(Skins, WithNoFreeSkinLeftNoneIsOfferedAndRandomPicksStayInRange) {
    Start({FoundSkin(false, false)});
    EXPECT_EQ(skins_->GetFreeSkinIndex(), -1);
    // One skin only: nothing to draw from but skin 0 itself.
    EXPECT_EQ(skins_->GetRandomSkinIndex(SkinType::Default), 0);
    EXPECT_EQ(skins_->GetRandomAISkinIndex(SkinType::Default), 0);
    EXPECT_EQ(skins_->SetSpinSkin(SkinType::Default), -1);
    EXPECT_EQ(skins_->GetFreeSkinIndex(), -1) << "no spin skin leaves the free skin alone";
}

TEST_F(Skins, RandomSkinsAreNeverSkinZeroNorTheWornOneWithThreeOrMore) {
    Start({FoundSkin(false, false), CoinSkin(1), CoinSkin(1), CoinSkin(1)});
    skins_->EquipSkin(2, SkinType::Default);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int ai = skins_->GetRandomAISkinIndex(SkinType::Default);
        EXPECT_NE(ai, 0);
        EXPECT_NE(ai, 2);
        seen.insert(ai);
    }
    EXPECT_THAT(seen, ElementsAre(1, 3));
}

// Buying: the price comes off, the skin is owned and worn, the event names it; too few coins
// change nothing but say so. Either way the file holds what the player has.
TEST_F(Skins, BuyingWithEnoughAndTooFewCoins) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{4999, false}, Case{5000, true}}) {
        SCOPED_TRACE(c.coins);
        Start({FoundSkin(false, false), CoinSkin(1), CoinSkin(1), CoinSkin(5000)});
        finance_->IncreaseFinance(FinanceType::Coin, c.coins);
        notices_.clear();
        sounds_.clear();
        skins_->BuySkin(3, SkinType::Default);
        EXPECT_EQ(skins_->IsUnlockSkin(3, SkinType::Default), c.bought);
        EXPECT_EQ(skins_->IsEquipSkin(3, SkinType::Default), c.bought);
        EXPECT_EQ(Coins(), c.bought ? 0 : 4999);
        EXPECT_EQ(notices_, c.bought ? std::vector<std::string>{}
                                     : std::vector<std::string>{"Not enough coin!"});
        EXPECT_EQ(sounds_, c.bought ? std::vector<std::string>{"Coin Purchase"}
                                    : std::vector<std::string>{});
        if (c.bought) {
            const auto saved = SavedCore();
            EXPECT_EQ(saved["_skinData"]["_skinElementDatas"][3]["_isUnlock"], true);
            EXPECT_EQ(saved["_skinData"]["_equipSkinIndex"], 3);
            EXPECT_EQ(saved["_financeData"]["_coin"]["_value"]["_value"], 0);
        }
        // A second tap on an owned skin takes nothing.
        skins_->BuySkin(3, SkinType::Default);
        EXPECT_EQ(Coins(), c.bought ? 0 : 4999);
        runtime_.reset();
        MyManager::GameCore::LiveSaveRecords::Reset();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    }
}

// A skin that coins cannot buy says where it is found, or asks for an advert.
TEST_F(Skins, SkinsNotForSaleSayWhereTheyAreFound) {
    struct Case {
        SkinItemInfo info;
        const char* notice;  // null: an advert is asked for
    };
    const Case cases[] = {
        {FoundSkin(true, true), "This skin is available only in Events"},
        {FoundSkin(true, false), "This skin is available only in Finish Levels"},
        {FoundSkin(false, true), "This skin is available only in Daily Spin"},
        {FoundSkin(false, false), "This skin is available only in Events"},
        {FoundSkin(false, false, true), nullptr},
    };
    std::vector<SkinItemInfo> table{FoundSkin(false, false)};
    for (const Case& c : cases) {
        table.push_back(c.info);
    }
    Start(table);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        notices_.clear();
        advertsAsked_ = 0;
        skins_->BuySkin(i + 1, SkinType::Default);
        if (cases[i].notice != nullptr) {
            EXPECT_THAT(notices_, ElementsAre(cases[i].notice)) << i;
            EXPECT_EQ(advertsAsked_, 0) << i;
        } else {
            EXPECT_TRUE(notices_.empty()) << i;
            EXPECT_EQ(advertsAsked_, 1) << i;
        }
        EXPECT_FALSE(skins_->IsUnlockSkin(i + 1, SkinType::Default)) << i;
    }
}

// Each payout counts towards the skin whose advert was asked for, even when the player tapped
// another skin's buy button in the meantime; the last one owns and wears it.
TEST_F(Skins, AdvertPayoutsCountTowardsTheSkinWhoseAdvertWasAskedFor) {
    Start({FoundSkin(false, false), AdvertSkin(5), CoinSkin(10), AdvertSkin(2)});
    const auto data = SkinData::Instance();
    for (int payout = 1; payout <= 5; ++payout) {
        skins_->BuySkin(1, SkinType::Default);
        skins_->BuySkin(2, SkinType::Default);  // not enough coins: no advert, no request
        sounds_.clear();
        skins_->OnAdsRewarded_GetSkin();
        EXPECT_EQ(data->Element(1)->_progress, payout == 5 ? 1 : payout);
        EXPECT_EQ(skins_->IsUnlockSkin(1, SkinType::Default), payout == 5) << payout;
        EXPECT_EQ(data->Element(2)->_progress, 0);
        EXPECT_EQ(data->Element(3)->_progress, 0);
        EXPECT_THAT(sounds_, ElementsAre("Progress Bonus"));
    }
    EXPECT_TRUE(skins_->IsEquipSkin(1, SkinType::Default));
    // The other advert skin keeps its own count.
    skins_->BuySkin(3, SkinType::Default);
    skins_->OnAdsRewarded_GetSkin();
    EXPECT_EQ(data->Element(3)->_progress, 1);
    EXPECT_TRUE(skins_->IsUnlockSkin(1, SkinType::Default));
}

TEST_F(Skins, FiveCountedIncreasesFillTheFreeSkinBarToExactlyOne) {
    Start({FoundSkin(false, false), FoundSkin(true, false), FoundSkin(true, false)});
    const auto data = SkinData::Instance();
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (float value : expected) {
        skins_->IncreaseFreeSkinProgress(SkinType::Default);
        EXPECT_FLOAT_EQ(data->FreeSkinProgress(), value);
    }
    EXPECT_EQ(data->FreeSkinProgress(), 1.0f) << "capped at exactly 1";
    const int offered = skins_->GetFreeSkinIndex();
    ASSERT_GE(offered, 1);
    skins_->UnlockFreeSkin();
    EXPECT_TRUE(skins_->IsUnlockSkin(offered, SkinType::Default));
    EXPECT_TRUE(skins_->IsEquipSkin(offered, SkinType::Default));
    EXPECT_EQ(data->FreeSkinProgress(), 0.0f);
    EXPECT_EQ(skins_->GetFreeSkinIndex(), offered == 1 ? 2 : 1) << "the other one is next";
    skins_->UnlockFreeSkin();
    EXPECT_EQ(skins_->GetFreeSkinIndex(), -1) << "every free skin is owned";
}

TEST_F(Skins, ASpinSkinBecomesTheFreeSkinTarget) {
    Start({FoundSkin(false, false), FoundSkin(true, false), FoundSkin(false, true)});
    EXPECT_EQ(skins_->GetFreeSkinIndex(), 1);
    EXPECT_EQ(skins_->SetSpinSkin(SkinType::Default), 2);
    EXPECT_EQ(skins_->GetFreeSkinIndex(), 2);
    skins_->UnlockSkin(2, SkinType::Default);
    EXPECT_EQ(skins_->GetFreeSkinIndex(), 1) << "owning it moves the target on";
}

// Old saves keep entries past the table; short ones get locked entries; a worn skin that is no
// longer there falls back to skin 0.
TEST_F(Skins, SavedEntriesAreKeptOrExtendedToTheTable) {
    Start({FoundSkin(false, false), CoinSkin(1), CoinSkin(1)});
    auto data = SkinData::Instance();
    data->_skinElementDatas->resize(5);
    (*data->_skinElementDatas)[4]._isUnlock = true;
    data->_equipSkinIndex = 4;
    MyManager::GameCore::GameCoreDataManager::SaveData_Handle();
    Restart({FoundSkin(false, false), CoinSkin(1), CoinSkin(1)});
    data = SkinData::Instance();
    EXPECT_EQ(data->ElementCount(), 5);
    EXPECT_TRUE(data->Element(4)->_isUnlock);
    EXPECT_EQ(data->_equipSkinIndex, 0);

    data->_skinElementDatas->resize(1);
    MyManager::GameCore::GameCoreDataManager::SaveData_Handle();
    Restart({FoundSkin(false, false), CoinSkin(1), CoinSkin(1), CoinSkin(1)});
    data = SkinData::Instance();
    EXPECT_EQ(data->ElementCount(), 4);
    EXPECT_FALSE(data->Element(3)->_isUnlock);
}

// Equipping is kept across a restart and is what the player's car wears.
TEST_F(Skins, TheWornSkinIsKeptAndIsTheCarsSprite) {
    Start();
    ASSERT_GE(skins_->SkinCount(), 21) << "the game's own table";
    skins_->UnlockSkin(5, SkinType::Default);
    skins_->EquipSkin(5, SkinType::Default);
    MyManager::GameCore::GameCoreDataManager::SaveData_Handle();
    Restart();
    EXPECT_TRUE(skins_->IsEquipSkin(5, SkinType::Default));
    EXPECT_EQ(skins_->EquippedCarSprite(), "skin_05");
}

}  // namespace
}  // namespace EconomyTest
