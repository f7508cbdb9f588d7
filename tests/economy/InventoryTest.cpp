/*
 * Checks inventory items, the loading of their descriptions and dynamic rewards, mostly inside a
 * game booted through the startup scene. An item holds an address and an amount; its description
 * arrives through the address loader some frames after it is asked for, and only then can units be
 * used, which credits the coin balance. StartGame waits for both phases of the start, so that
 * loads counted afterwards belong to the test. The preload test needs no booted game and creates
 * its own resources manager, and the reward test works on bare objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "core/Threading/TaskProgress.h"
#include "economy/Finance/FinanceManager.h"
#include "economy/Inventory/FinanceItemInfo.h"
#include "economy/Inventory/InventoryManager.h"
#include "economy/Inventory/InventoryResourcesManager.h"
#include "economy/Reward/DynamicRewardItem.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/Inventory/InventoryItem.h"
#include "platform/engine/SafeFile.h"
#include "platform/sdk/AddressLoader.h"

namespace {

using namespace MyManager::GameCore;
using Finance::FinanceManager;
using Finance::FinanceType;
using Inventory::InventoryItem;
using Inventory::InventoryResourcesManager;

class InventoryTest : public CoreTest::GameFixture {
  protected:
    // The loader's root, scripted failures and load count are static, so a failure or folder set
    // by one test would reach the next without a reset at both ends.
    InventoryTest() { Sdk::AddressLoader::Reset(); }
    ~InventoryTest() override { Sdk::AddressLoader::Reset(); }

    void StartGame() {
        BootStartupScene();
        // The frame limits make a start that hangs fail at the assertion below instead of looping
        // on.
        for (int frame = 0; frame < 30 && !MyManager::GameManager::IsInitialized(); ++frame) {
            Step();
        }
        ASSERT_TRUE(MyManager::GameManager::IsInitialized());
        // The gameplay start loads the effect templates through the same loader; the counts
        // below are the items' own.
        for (int frame = 0; frame < 60 && !MyManager::GameManager::IsGameplayInitialized();
             ++frame) {
            Step();
        }
        ASSERT_TRUE(MyManager::GameManager::IsGameplayInitialized());
    }
    // An item of `amount` units whose description (a coin item of `value`) is loaded.
    std::shared_ptr<InventoryItem> CoinItem(int amount) {
        auto item = std::make_shared<InventoryItem>();
        item->_inventoryItemInfo_Address = "Inventory/Coin";
        item->_amount = amount;
        // Load only starts the request; the description arrives during the frames stepped next.
        item->Load();
        Step(2);
        // A fatal assertion cannot be used here, because the function returns a value.
        EXPECT_NE(item->GetInventoryItemInfo(), nullptr);
        return item;
    }
    int Coins() {
        return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value().Value();
    }
};

TEST_F(InventoryTest, EntriesAreCountedClampedAndUsingTakesTheUnitsOff) {
    StartGame();
    ASSERT_NE(Inventory::InventoryManager::InventoryData(), nullptr);
    EXPECT_EQ(GameCoreData::InventoryData(), Inventory::InventoryManager::InventoryData());

    auto empty = std::make_shared<InventoryItem>();
    empty->_inventoryItemInfo_Address = "Inventory/Coin";
    // The count is taken right before the question, so a load started by CanAddItem would show as
    // a difference.
    const int loadsBefore = Sdk::AddressLoader::loadCount();
    EXPECT_FALSE(empty->CanAddItem());
    EXPECT_EQ(Sdk::AddressLoader::loadCount(), loadsBefore) << "no load for an empty entry";

    auto coins = CoinItem(3);
    // Fixes the worth of one unit at 5, so the sums below do not depend on the asset.
    coins->GetInventoryItemInfo()->value = 5;
    // Ten units are asked for but three are held, so the answer is 3 * 5 = 15. A negative count is
    // taken as zero.
    EXPECT_EQ(static_cast<int>(coins->GetSellItemValue(10)), 15);
    EXPECT_EQ(static_cast<int>(coins->GetSellItemValue(-2)), 0);

    const int before = Coins();
    // Two units of 5 credit 10 coins and leave one unit.
    EXPECT_TRUE(coins->UsedItem(2));
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(static_cast<int>(coins->_amount), 1) << "used units are gone";
    // Asking for more than is left still succeeds, with the count cut to the single unit, which
    // brings the credit to 15 in total. Only an entry at zero refuses.
    EXPECT_TRUE(coins->UsedItem(5));
    EXPECT_EQ(Coins(), before + 15) << "only the unit left is used";
    EXPECT_EQ(static_cast<int>(coins->_amount), 0);
    EXPECT_FALSE(coins->UsedItem(1)) << "nothing left to use";
}

TEST_F(InventoryTest, ACurrencyItemCreditsValueTimesUnits) {
    StartGame();
    // The description is used on its own here, with no entry behind it that would limit the units.
    // No currency is set, and the credit goes to coins.
    Inventory::FinanceItemInfo coin;
    coin.value = 50;
    const int before = Coins();
    // Zero units are refused and credit nothing; two units of 50 credit 100.
    EXPECT_FALSE(coin.UsedItem(0));
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(coin.UsedItem(2));
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(InventoryTest, AFailedDescriptionLoadKeepsAnsweringNoAndTriesAgain) {
    StartGame();
    Sdk::AddressLoader::ScriptFailure("Inventory/Broken");
    auto item = std::make_shared<InventoryItem>();
    item->_inventoryItemInfo_Address = "Inventory/Broken";
    item->_amount = 2;
    const int loadsBefore = Sdk::AddressLoader::loadCount();
    // The first question finds no description, starts a load and answers no without waiting for
    // it.
    EXPECT_FALSE(item->CanUsedItem());
    Step(3);
    EXPECT_FALSE(item->CanUsedItem());
    // Without a description nothing can be used, so the two units have to stay in the entry.
    EXPECT_FALSE(item->UsedItem(1));
    EXPECT_EQ(static_cast<int>(item->_amount), 2);
    // The three loads belong to two CanUsedItem calls and one UsedItem call. The last two are made
    // with no frame between them and still count separately.
    EXPECT_EQ(Sdk::AddressLoader::loadCount(), loadsBefore + 3) << "each call starts a new load";
}

TEST_F(InventoryTest, TwoEarlyRequestsLoadTwiceKeepTheFirstAndCallBoth) {
    StartGame();
    auto* resources = InventoryResourcesManager::Instance();
    // The start may have cached this description already. Emptying the cache forces both requests
    // below onto the loading path.
    resources->UnloadAssetInventoryItemInfos();
    int called = 0;
    std::shared_ptr<Inventory::InventoryItemInfo> first, second;
    EXPECT_EQ(resources->GetInventoryItemInfo("Inventory/Coin",
                                              [&](auto info) {
                                                  ++called;
                                                  first = info;
                                              }),
              nullptr);
    // Asked before any frame has passed, so the first answer cannot be in the cache yet and this
    // call returns null as well.
    EXPECT_EQ(resources->GetInventoryItemInfo("Inventory/Coin",
                                              [&](auto info) {
                                                  ++called;
                                                  second = info;
                                              }),
              nullptr);
    Step(2);
    EXPECT_EQ(called, 2);
    // The cache holds the object given to the first callback; the answer to the second request
    // does not replace it.
    EXPECT_EQ(resources->InventoryItemInfos().at("Inventory/Coin"), first);
    // With the description cached the object is returned directly, and an empty callback is
    // accepted.
    EXPECT_EQ(resources->GetInventoryItemInfo("Inventory/Coin", {}), first) << "cached";
}

TEST_F(InventoryTest, PreloadReportsProgressPerDescription) {
    const auto root = folder_ / "assets";
    for (const char* name : {"A", "B", "C", "D"}) {
        // The address "Items/A" is found as Items/A.json below the loader's root.
        Engine::WriteFileAtomically(root / "Items" / (std::string(name) + ".json"),
                                    R"({"name": "x", "canUse": true})");
    }
    Sdk::AddressLoader::SetRoot(root);
    auto* resources =
        Engine::GameObject::Create("Resources")->AddComponent<InventoryResourcesManager>();
    resources->_inventoryAsset =
        Inventory::InventoryAsset{{"Items/A", "Items/B", "Items/C", "Items/D"}};
    auto progress = std::make_shared<MyManager::Threading::TaskProgress>();
    Engine::Task<void> done = resources->LoadAsset_InventoryAsset(progress);
    std::vector<float> seen;
    for (int frame = 0; frame < 30 && !done.IsCompleted(); ++frame) {
        Step();
        // Notes a value only when it changes, so the number of frames per load does not matter.
        // Quarters are exact as floats, which makes the direct comparison reliable.
        if (seen.empty() || seen.back() != progress->PercentCompleted()) {
            seen.push_back(progress->PercentCompleted());
        }
    }
    ASSERT_TRUE(done.IsCompleted());
    // One share per description; the last share and the end fall in the same frame.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.25f, 0.5f, 1.0f}));
    EXPECT_TRUE(progress->IsDone());
    EXPECT_EQ(resources->InventoryItemInfos().size(), 4u);
}

// A reward needs at least one element and must not have been given yet. Loading an empty one does
// not make it rewardable.
TEST(RewardItemTest, AnEmptyOrGivenRewardIsNeverRewardable) {
    Reward::DynamicRewardItem empty;
    empty.Load();
    EXPECT_FALSE(empty.CanReward());

    Reward::DynamicRewardItem given;
    auto element = std::make_shared<Reward::RewardItemElement>();
    // Marked as loaded by hand, so no loader is involved and the later change of answer comes from
    // _isRewarded alone.
    element->_isLoaded = true;
    given._rewardItemElements.push_back(element);
    EXPECT_TRUE(given.CanReward());
    given._isRewarded = true;
    EXPECT_FALSE(given.CanReward());
}

}  // namespace
