/*
 * Drives the currency manager inside a started game and checks real balances, shown balances,
 * change events and the saved record. The fixture subscribes to the three currency events before a
 * game exists, so its vectors also hold what the start itself raises. StartGame builds the object
 * tree, steps frames until the manager is ready and leaves it in finance_, which the helpers
 * dereference, so it has to run before them. A save meant for loading must be written before that
 * call. The collect effect and the live save records are static state, so the fixture resets both
 * on the way in and out.
 */
#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "core/GameCore/GameCoreManager.h"
#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "persistence/GameCore/GameCoreData.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/SafeFile.h"
#include "scenes/AdsObjects.h"
#include "scenes/GameStartOrder.h"
#include "scenes/StartupScene.h"
#include "scenes/StoreObjects.h"

namespace {

using MyManager::GameManager;
using MyManager::GameCore::GameCoreData;
using MyManager::GameCore::LiveSaveRecords;
using MyManager::GameCore::Finance::FinanceData;
using MyManager::GameCore::Finance::FinanceElementData;
using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using ::testing::ElementsAre;

using Change = std::tuple<FinanceType, int, int, int>;
using Display = std::tuple<FinanceType, int>;

// The per-type loops walk this list, so a currency added to the enum is not covered by them until
// it is listed here.
constexpr FinanceType kAll[] = {FinanceType::Coin, FinanceType::Gold,     FinanceType::Gem,
                                FinanceType::Ruby, FinanceType::Dinamond, FinanceType::Cash};

// The game started through its real start order with the currency manager in the scene; every
// currency event is recorded.
class Finance : public CoreTest::GameFixture {
  protected:
    Finance() {
        LiveSaveRecords::Reset();
        FinanceManager::SetCollectEffect({});
        // The arguments are type, amount, old value and new value. The amount is the one asked
        // for, not the one added: at top - 10 an increase of 100 arrives as 100, top - 10, top.
        tokens_.push_back(FinanceManager::OnIncreaseFinance.Subscribe(
            [this](FinanceType t, int a, int o, int n) { increases_.emplace_back(t, a, o, n); }));
        tokens_.push_back(FinanceManager::OnDecreaseFinance.Subscribe(
            [this](FinanceType t, int a, int o, int n) { decreases_.emplace_back(t, a, o, n); }));
        tokens_.push_back(FinanceManager::OnUpdateDisplayFinance.Subscribe(
            [this](FinanceType t, int shown) { displays_.emplace_back(t, shown); }));
    }
    // An effect set by a test may hold references to that test's locals, so it must not survive
    // into the next test.
    ~Finance() override {
        FinanceManager::SetCollectEffect({});
        LiveSaveRecords::Reset();
    }

    // A save file as the core data manager writes it, for the next start to load.
    void WriteCoreSave(const GameCoreData& record) {
        using MyManager::GameCore::SaveFileCodec;
        const std::string bytes = SaveFileCodec::Write(Engine::Json::ToText(record),
                                                       SaveFileCodec::Payload::CompressedText);
        // The result is tested as an error, so false means the write succeeded.
        ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "GameCoreData.bin", bytes));
    }

    // Builds the tree by hand, so that the game manager's fields can be set before the first frame
    // is stepped and the currency manager can be kept for the tests. The core object hangs below
    // the root and the currency manager below the core.
    void StartGame(bool testMode = false) {
        Engine::GameObject* root = Engine::GameObject::Create("GameManager");
        auto* game = root->AddComponent<GameManager>();
        game->_usedGameLoader = false;
        game->_managerStartOrder = &Scenes::GameStartOrder();
        game->_isTestMode = testMode;
        Scenes::AddSaveDataManagers(root);
        Scenes::AddServiceManagers(root);
        Scenes::AddAdsManager(root);
        Scenes::AddStoreAndHouseAds(root);
        auto* core = Engine::GameObject::Create("GameCoreManager", root->transform());
        core->AddComponent<MyManager::GameCore::GameCoreManager>();
        Scenes::AddEconomyManagers(core);
        finance_ = Engine::GameObject::Create("FinanceManager", core->transform())
                       ->AddComponent<FinanceManager>();
        // The item descriptions load first, a frame at a time.
        for (int frame = 0; frame < 10 && !finance_->IsInitialized(); ++frame) {
            // The limit of ten frames turns a start that does not finish into a failed assertion
            // instead of an endless loop.
            Step();
        }
        ASSERT_TRUE(finance_->IsInitialized());
    }

    // The first Value() gives the keyed wrapper that is saved with a _value_Key, the second the
    // plain number. The element is not tested for null, so the type has to be a real currency.
    int Value(FinanceType type) { return finance_->GetFinanceElement(type)->Value().Value(); }
    int Shown(FinanceType type) { return finance_->GetFinanceElement(type)->DisplayValue(); }
    // Writes both balances through the element, past the manager's checks and events, so that a
    // test starts from two numbers that agree.
    void SetBalance(FinanceType type, int value) {
        auto element = finance_->GetFinanceElement(type);
        element->SetValue(value);
        element->SetDisplayValue(value);
    }

    // Plain pointer to a component in the object tree: null until StartGame sets it, and set again
    // when a test starts a second game.
    FinanceManager* finance_ = nullptr;
    std::vector<Change> increases_, decreases_;
    std::vector<Display> displays_;
    // Declared after the vectors, so it is destroyed before them, and the handlers write into
    // those vectors.
    std::vector<Engine::Subscription> tokens_;
};

TEST_F(Finance, ANewPlayerGetsSixBalancesAtZeroOrTheTestBalanceInTestMode) {
    for (bool testMode : {false, true}) {
        if (testMode) {
            // The second round needs a start without the first round's balances: the old runtime
            // goes, the live records are emptied, and only then is a runtime made on the same
            // folder.
            runtime_.reset();
            LiveSaveRecords::Reset();
            runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        }
        StartGame(testMode);
        const int start = testMode ? FinanceManager::kTestModeBalance : 0;
        auto record = FinanceData::Instance();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record, GameCoreData::Instance()->_financeData);  // edited in place
        EXPECT_EQ(record->Version(), finance_->_version);
        for (FinanceType type : kAll) {
            auto element = finance_->GetFinanceElement(type);
            ASSERT_NE(element, nullptr);
            EXPECT_TRUE(element->IsInitialized());
            EXPECT_EQ(element->Type(), type);
            EXPECT_EQ(Value(type), start);
            EXPECT_EQ(Shown(type), start);
        }
        // 6 is no currency, and the lookup answers null for it, so callers with an unchecked type
        // have to test the result.
        EXPECT_EQ(finance_->GetFinanceElement(static_cast<FinanceType>(6)), nullptr);
    }
}

// A payment is made in full or not at all. Exactly the balance may be spent, so 250 of 250 leaves
// 0, while 251 is refused and leaves 250. An amount of zero counts as paid, even on an empty
// balance.
TEST_F(Finance, ASpendIsRefusedWhenItIsNegativeOrMoreThanTheBalance) {
    StartGame();
    struct Case {
        int balance, amount;
        bool paid;
        int after;
    };
    for (const Case& c : {Case{250, 250, true, 0}, Case{250, 251, false, 250},
                          Case{250, -1, false, 250}, Case{0, 0, true, 0},
                          Case{FinanceManager::kMaxBalance, FinanceManager::kMaxBalance, true, 0},
                          Case{100, 40, true, 60}}) {
        SetBalance(FinanceType::Coin, c.balance);
        decreases_.clear();
        EXPECT_EQ(finance_->DecreaseFinance(FinanceType::Coin, c.amount), c.paid) << c.amount;
        EXPECT_EQ(Value(FinanceType::Coin), c.after);
        // A spend lowers the shown balance together with the real one; no effect comes in between.
        EXPECT_EQ(Shown(FinanceType::Coin), c.after);
        if (c.paid) {
            // A paid spend raises exactly one event, also for the amount 0, where old and new
            // value are both 0.
            EXPECT_THAT(decreases_,
                        ElementsAre(Change{FinanceType::Coin, c.amount, c.balance, c.after}));
        } else {
            EXPECT_TRUE(decreases_.empty());
        }
    }
    // An unknown currency refuses even the zero amount that a known one accepts.
    EXPECT_FALSE(finance_->DecreaseFinance(static_cast<FinanceType>(9), 0));
}

// Compares the ways up: a plain increase moves both balances, an increase with effect moves the
// real one and leaves the shown one to the effect, and the display calls then bring the shown one
// up.
TEST_F(Finance, IncreasesRaiseOldAndNewAndTheEffectCountsTheShownBalanceUp) {
    StartGame();
    SetBalance(FinanceType::Coin, 250);
    finance_->IncreaseFinance(FinanceType::Coin, 100);
    EXPECT_EQ(Value(FinanceType::Coin), 350);
    EXPECT_EQ(Shown(FinanceType::Coin), 350);
    EXPECT_THAT(increases_, ElementsAre(Change{FinanceType::Coin, 100, 250, 350}));

    std::vector<std::tuple<FinanceType, int, int, int, bool>> effects;
    FinanceManager::SetCollectEffect(
        [&](FinanceType type, int amount, int oldValue, int newValue, const float* startPos) {
            effects.emplace_back(type, amount, oldValue, newValue, startPos != nullptr);
        });
    SetBalance(FinanceType::Coin, 250);
    increases_.clear();
    finance_->IncreaseFinanceWithEffect(FinanceType::Coin, 100);
    EXPECT_EQ(Value(FinanceType::Coin), 350);
    EXPECT_EQ(Shown(FinanceType::Coin), 250);  // the effect brings it up
    EXPECT_THAT(increases_, ElementsAre(Change{FinanceType::Coin, 100, 250, 350}));
    // The two floats are the start position. The effect receives a pointer to it, or null when the
    // caller gives none, as in the coin call above.
    finance_->IncreaseFinanceWithEffect(FinanceType::Gem, 5, 1.0f, 2.0f);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0], std::make_tuple(FinanceType::Coin, 100, 250, 350, false));
    EXPECT_EQ(effects[1], std::make_tuple(FinanceType::Gem, 5, 0, 5, true));

    finance_->IncreaseDisplayFinance(FinanceType::Coin, 60);
    finance_->UpdateDisplayFinance(FinanceType::Coin, 350);
    // The first call is relative, 250 + 60 = 310, the second absolute. The list was not cleared
    // since the start, so it also shows that SetBalance, the plain increase and the increases
    // handed to the effect raised no display event.
    EXPECT_THAT(displays_,
                ElementsAre(Display{FinanceType::Coin, 310}, Display{FinanceType::Coin, 350}));

    // Without a collect effect in the scene the shown balance follows at once.
    FinanceManager::SetCollectEffect({});
    displays_.clear();
    finance_->IncreaseFinanceWithEffect(FinanceType::Coin, 50);
    EXPECT_EQ(Shown(FinanceType::Coin), 400);
    // The shown balance stood at 350, so 50 more gives 400. Unlike the plain increase, this path
    // raises a display event.
    EXPECT_THAT(displays_, ElementsAre(Display{FinanceType::Coin, 400}));

    increases_.clear();
    // Unknown currencies below and above the range are ignored; the empty list shows that the
    // increase raised no event.
    finance_->IncreaseFinance(static_cast<FinanceType>(-1), 10);
    finance_->UpdateDisplayFinance(static_cast<FinanceType>(6), 10);
    EXPECT_TRUE(increases_.empty());
}

TEST_F(Finance, BalancesStopAtTheTopInsteadOfWrappingAndNegativeIncreasesAreRefused) {
    StartGame();
    constexpr int top = FinanceManager::kMaxBalance;
    SetBalance(FinanceType::Coin, top - 10);
    finance_->IncreaseFinance(FinanceType::Coin, 100);
    EXPECT_EQ(Value(FinanceType::Coin), top);
    EXPECT_THAT(increases_, ElementsAre(Change{FinanceType::Coin, 100, top - 10, top}));
    // The largest int added to a positive balance would overflow in plain int arithmetic, so the
    // cap has to hold before the sum can wrap.
    finance_->IncreaseFinance(FinanceType::Coin, 2147483647);
    EXPECT_EQ(Value(FinanceType::Coin), top);
    // One off the capped balance gives top - 1, so the 90 units cut off by the first increase are
    // lost and not kept aside.
    EXPECT_TRUE(finance_->DecreaseFinance(FinanceType::Coin, 1));
    EXPECT_EQ(Value(FinanceType::Coin), top - 1);

    SetBalance(FinanceType::Gem, 30);
    increases_.clear();
    // A negative increase does not act as a spend: 30 stays 30 and no event is raised.
    finance_->IncreaseFinance(FinanceType::Gem, -50);
    EXPECT_EQ(Value(FinanceType::Gem), 30);
    EXPECT_TRUE(increases_.empty());
}

TEST_F(Finance, TheBonusTableEscalatesAndWrapsToItsLastFour) {
    StartGame();
    finance_->ResetBonus();
    std::vector<int> bonuses;
    for (int i = 0; i < 20; ++i) {
        bonuses.push_back(finance_->SetBonus());
    }
    // Three 2s are followed by a higher fourth value, first 3, then 4, then 5. After these twelve
    // calls the group 2, 2, 2, 5 repeats, here for calls 13 to 16 and 17 to 20.
    EXPECT_THAT(bonuses, ElementsAre(2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 5, 2, 2, 2, 5, 2, 2, 2, 5));
    EXPECT_EQ(static_cast<int>(finance_->BonusValue()), 5);
    // Set by hand to leave the repeating group: one call from index 0 gives 2 and moves the index
    // to 1.
    finance_->_bonusIndex = 0;
    EXPECT_EQ(finance_->SetBonus(), 2);
    EXPECT_EQ(finance_->_bonusIndex, 1);
}

// A started entry keeps its numbers, even where real and shown balance differ. An entry whose flag
// is off counts as new, so the 55 stored in the gem is dropped for 0.
TEST_F(Finance, ASavedBalanceIsKeptUnderAFreshKeyAndAnUnstartedOneIsReset) {
    auto saved = std::make_shared<FinanceData>();
    saved->_version = 0;
    saved->_coin = std::make_shared<FinanceElementData>();
    saved->_coin->_isInitialized = true;
    saved->_coin->_value = 777;
    saved->_coin->_displayValue = 700;  // kept as saved
    saved->_gem = std::make_shared<FinanceElementData>();
    saved->_gem->_isInitialized = false;
    saved->_gem->_value = 55;
    // Captured before the start, because saved is pointed at the loaded record further down and
    // the old key is needed for the comparison.
    const auto savedCoin = Engine::Json::ToJson(saved->_coin->_value);
    GameCoreData core;
    core._financeData = saved;
    WriteCoreSave(core);

    StartGame();
    saved = FinanceData::Instance();
    EXPECT_EQ(saved, GameCoreData::Instance()->_financeData);
    EXPECT_EQ(saved->Version(), finance_->_version);
    EXPECT_EQ(Value(FinanceType::Coin), 777);
    EXPECT_EQ(Shown(FinanceType::Coin), 700);
    // The number is still 777 but its key has changed, so the start encoded the balance again.
    EXPECT_NE(Engine::Json::ToJson(saved->_coin->_value)["_value_Key"], savedCoin["_value_Key"]);
    EXPECT_EQ(Value(FinanceType::Gem), 0);
    EXPECT_EQ(Shown(FinanceType::Gem), 0);
    EXPECT_TRUE(saved->_gem->IsInitialized());
    // No type was given to the saved gem above; the start fills it in.
    EXPECT_EQ(saved->_gem->Type(), FinanceType::Gem);
}

TEST_F(Finance, LosingFocusReEncodesEveryBalanceOnlyWhenSwitchedOn) {
    StartGame();
    SetBalance(FinanceType::Coin, 420);
    // Takes the balances in their written form, key included, because the plain number is the same
    // before and after a re-encoding.
    const auto encoded = [&] {
        std::vector<Engine::Json::Value> all;
        for (FinanceType type : kAll) {
            all.push_back(Engine::Json::ToJson(finance_->GetFinanceElement(type)->Value()));
        }
        return all;
    };
    finance_->_isEnable_ReEncode = false;
    const auto before = encoded();
    runtime_->SetFocus(false);
    EXPECT_EQ(encoded(), before);
    // The focus has to come back before it can be lost a second time.
    runtime_->SetFocus(true);

    finance_->_isEnable_ReEncode = true;
    runtime_->SetFocus(false);
    const auto after = encoded();
    for (size_t i = 0; i < after.size(); ++i) {
        // The list taken before the first focus loss still serves here, since that loss changed
        // nothing.
        EXPECT_NE(after[i]["_value_Key"], before[i]["_value_Key"]) << i;
    }
    EXPECT_EQ(Value(FinanceType::Coin), 420);
    // Nothing was cleared in this test, so neither the start, SetBalance nor the re-encoding
    // raised a change event.
    EXPECT_TRUE(increases_.empty());
    EXPECT_TRUE(decreases_.empty());
}

TEST_F(Finance, EveryChangeIsInTheCoreRecordThatTheNextSaveWrites) {
    StartGame();
    finance_->IncreaseFinance(FinanceType::Coin, 900);
    ASSERT_TRUE(finance_->DecreaseFinance(FinanceType::Coin, 300));
    // 900 - 300 leaves 600, so 601 is one too many, and the refused spend must not show in the
    // record.
    EXPECT_FALSE(finance_->DecreaseFinance(FinanceType::Coin, 601));
    finance_->IncreaseFinanceWithEffect(FinanceType::Cash, 12);

    GameCoreData reread;
    // Sends the live record through text and back without a file; a false result means the text
    // was read without error.
    ASSERT_FALSE(
        Engine::Json::FromText(Engine::Json::ToText(*LiveSaveRecords::CoreData()), reread));
    ASSERT_NE(reread._financeData, nullptr);
    EXPECT_EQ(reread._financeData->_coin->_value.Value(), 600);
    EXPECT_EQ(reread._financeData->_coin->_displayValue, 600);
    EXPECT_EQ(reread._financeData->_cash->_value.Value(), 12);
    const auto keys = Engine::Json::ToJson(*reread._financeData);
    std::vector<std::string> names;
    for (const auto& [key, value] : keys.items()) {
        names.push_back(key);
    }
    // Names and order are both compared, so a field that is renamed, moved or added changes the
    // save format and fails here.
    EXPECT_THAT(names,
                ElementsAre("_version", "_coin", "_gold", "_gem", "_ruby", "_dinamond", "_cash"));
    std::vector<std::string> elementKeys;
    for (const auto& [key, value] : keys["_coin"].items()) {
        elementKeys.push_back(key);
    }
    EXPECT_THAT(elementKeys, ElementsAre("_isInitialized", "_type", "_value", "_displayValue"));
}

}  // namespace
