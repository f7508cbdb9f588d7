/*
 * Checks the player's profile, the offline reward and the shortening of names. The fixture
 * replaces the device clock with start_ + away_, so an absence is made by adding to away_ and not
 * by waiting. ComeBackAfter saves, tears the game down, moves the clock and boots again on the
 * same data folder, which lets the profile and the reward measure the gap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "core/Utilities/DateTimeTicks.h"
#include "economy/OfflineReward/OfflineRewardManager.h"
#include "economy/Profile/CharacterNameGeneration.h"
#include "economy/Profile/ProfileManager.h"
#include "services/Networking/CheckRealTime.h"

namespace {

using namespace std::chrono;
using MyManager::GameCore::OfflineReward::OfflineRewardManager;
using MyManager::GameCore::Profile::ProfileData;
using MyManager::Networking::CheckRealTime;
using MyManager::Utilities::Character::CharacterNameGeneration;

class ProfileTest : public CoreTest::GameFixture {
  protected:
    ProfileTest() {
        start_ = system_clock::now();
        // The clock reads away_ at each call, so a change takes effect at once. It captures this,
        // which is why the destructor has to remove it.
        CheckRealTime::SetDeviceClock([this] { return start_ + away_; });
    }
    ~ProfileTest() override { CheckRealTime::SetDeviceClock({}); }

    void StartGame() {
        BootStartupScene();
        for (int frame = 0; frame < 30 && !MyManager::GameManager::IsInitialized(); ++frame) {
            Step();
        }
        ASSERT_TRUE(MyManager::GameManager::IsInitialized());
        Step(2);
    }
    // Loses the focus (which saves), then starts the game again `later`.
    void ComeBackAfter(system_clock::duration later) {
        // The focus is lost while the runtime still exists, since that is what triggers the save.
        runtime_->SetFocus(false);
        runtime_.reset();
        Engine::SceneManager::ClearScenes();
        // Moved after the save and before the new start, so the difference between the two times
        // is the absence.
        away_ += later;
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        StartGame();
    }

    system_clock::time_point start_;
    system_clock::duration away_{0};
};

TEST_F(ProfileTest, ANewPlayerGetsANameAndTheTotalsCountStartsAndAbsences) {
    StartGame();
    const auto profile = ProfileData::Instance();
    ASSERT_NE(profile, nullptr);
    // Accepts numbers from 1 to 999999 without a leading zero.
    EXPECT_TRUE(std::regex_match(profile->Name(), std::regex("Player [1-9][0-9]{0,5}")))
        << profile->Name();
    EXPECT_EQ(profile->TotalActiveTime_Count(), 1);
    // On the game's clock, which the frames of the start have moved on a little.
    EXPECT_NEAR(static_cast<double>(profile->_firstTimeOpenGame_Ticks -
                                    MyManager::GameCore::ToTicks(start_)),
                0.0, 1e7);
    EXPECT_EQ(profile->Country().size(), 2u);
    const std::string name = profile->Name();

    ComeBackAfter(minutes(90));
    const auto back = ProfileData::Instance();
    EXPECT_EQ(back->Name(), name);
    EXPECT_EQ(back->TotalActiveTime_Count(), 2);
    // 90 minutes are 5400 seconds; two seconds either way allow for the frames stepped.
    EXPECT_NEAR(static_cast<double>(back->TotalOfflineTime_Seconds()), 90 * 60, 2);
}

TEST_F(ProfileTest, AnHourAwayMakesTheOfflineRewardAvailable) {
    StartGame();
    ASSERT_TRUE(OfflineRewardManager::Instance()->IsInitialized());
    EXPECT_FALSE(OfflineRewardManager::Instance()->IsRewardable());
    // 59 and 90 minutes lie on either side of the hour, and the first start has no absence to
    // reward.
    ComeBackAfter(minutes(59));
    EXPECT_FALSE(OfflineRewardManager::Instance()->IsRewardable());
    ComeBackAfter(minutes(90));
    EXPECT_TRUE(OfflineRewardManager::Instance()->IsRewardable());
}

TEST(CharacterNameTest, CompactNamesCompareTheTrimmedLength) {
    // Thirteen letters remain after trimming, more than 5, so the name is cut. The cut is made on
    // the untrimmed text: its first four characters, two of them spaces, plus two dots.
    EXPECT_EQ(CharacterNameGeneration::GetCompactName("  Abcdefghijklm", 5), "  Ab..");
    EXPECT_EQ(CharacterNameGeneration::GetCompactName("Ann", 5), "Ann");
    // Trimmed, this is three letters and fits, so it comes back unchanged, spaces included.
    EXPECT_EQ(CharacterNameGeneration::GetCompactName("  Ann  ", 3), "  Ann  ");
    for (const auto& name : CharacterNameGeneration::SimpleNames()) {
        EXPECT_LE(name.size(), 15u) << name;
    }
    for (int i = 0; i < 200; ++i) {
        // The names are random, hence the 200 draws; six characters are allowed beyond the 15 of a
        // simple name.
        EXPECT_LE(CharacterNameGeneration::GetRandomAIName().size(), 15u + 6u);
    }
}

}  // namespace
