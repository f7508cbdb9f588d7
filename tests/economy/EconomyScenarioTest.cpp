#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "economy/Finance/FinanceManager.h"
#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "economy/Skin/SkinManager.h"
#include "parking/LevelScenario.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "persistence/GameCore/SpinReward/SpinRewardData.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/host/SceneDump.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/ui/RectTransform.h"
#include "ui/Menu/UIFreeGiftPanel.h"
#include "ui/Menu/UIFreeSkinPanel.h"
#include "ui/Menu/UILoseGamePanel.h"
#include "ui/Menu/UISkinShopPanel.h"
#include "ui/Menu/UISpinRewardPanel.h"
#include "ui/UIManager.h"

namespace EconomyTest {
namespace {

using Gameplays::Lotrix::GameplayController_Lotrix;
using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::GameCore::Reward::SpinReward::SpinRewardData;
using MyManager::GameCore::Reward::SpinReward::SpinRewardManager;
using MyManager::GameCore::Skin::SkinData;
using MyManager::GameCore::Skin::SkinManager;
using MyManager::GameCore::Skin::SkinType;
using MyManager::UI::UIManager;
using MyManager::UI::Menu::UIFreeGiftPanel;
using MyManager::UI::Menu::UIFreeSkinPanel;
using MyManager::UI::Menu::UILoseGamePanel;
using MyManager::UI::Menu::UISkinShopPanel;
using MyManager::UI::Menu::UISpinRewardPanel;

constexpr const char* kMenus = "GameManager/UICanvas/Menus/";

class EconomyScenario : public ParkingTest::LevelScenario {
  protected:
    void Settle() {
        StepUntil([] { return UIManager::Instance()->IsFree(); });
        Step(40);
    }
    // Steps until `done`, for at most `seconds` of game time.
    template <class Done>
    bool StepFor(Done done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) {
            Step();
        }
        return done();
    }
    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(LOTRIX_BUILD_DIR) / "economy";
        std::filesystem::create_directories(dir);
        Engine::FrameCapture::WritePng(dir / (name + ".png"), 540, 960);
    }
    static int Coins() {
        return static_cast<int>(
            FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value());
    }
    // The analytics events written so far with this name.
    static long EventCount(const std::string& name) {
        std::ifstream in(Sdk::CloudAnalytics::EventsFile());
        std::string line;
        long count = 0;
        while (std::getline(in, line)) {
            count += line.find("\"" + name + "\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The sprite the scene dump gives for the body of the player's car.
    std::string DumpedPlayerBody() const {
        const auto dump = nlohmann::json::parse(Engine::SceneDump::ToJson());
        const Engine::GameObject* body =
            map->CarControllers()[0]->transform()->GetChild(0)->gameObject();
        for (const auto& entry : dump["objects"]) {
            if (entry["name"] == body->name() && entry.contains("sprite") &&
                entry["path"].get<std::string>().find(
                    map->CarControllers()[0]->gameObject()->name()) != std::string::npos) {
                return entry["sprite"];
            }
        }
        return {};
    }
    std::string ShopTile(int index, const std::string& child) const {
        return std::string(kMenus) +
               "UISkinShopPanel/SkinBts_Scroll/Viewport/Content/UISkinBts_Parent/UISkinBt (" +
               std::to_string(index) + ")/" + child;
    }
};

// A fresh player, through the event system: five wins fill the gift, which is taken; a skin is
// bought with coins and worn, and the car shows it; the wheel turns once; a restart into level 1
// finds all of it kept and the car in the skin.
TEST_F(EconomyScenario, GiftSkinAndWheelAreEarnedSpentAndKept) {
    Boot(1);
    const auto skins = SkinData::Instance();
    ASSERT_NE(skins, nullptr);
    for (int win = 1; win <= 5; ++win) {
        PlayStoredSolution();
        ASSERT_TRUE(StepUntilShown("NextLevelBt")) << "win " << win;
        EXPECT_FLOAT_EQ(skins->FreeSkinProgress(), 0.2f * static_cast<float>(win));
        if (win == 5) {
            break;
        }
        // The bar has moved on by a fifth; the next level.
        ASSERT_TRUE(StepUntil([] {
            return UIManager::Instance()->IsFree() &&
                   TextOf(std::string(kMenus) + "UIWingamePanel/Card/FreeSkinObj/Percent_TMP") !=
                       "";
        }));
        Tap("NextLevelBt");
        ASSERT_TRUE(StepUntil([this, win] {
            return controller->LevelIndex() == win && controller->LevelMap() != nullptr &&
                   GameplayController_Lotrix::IsPlaying() && Shown("UIPlayPanel") != nullptr;
        }));
        map = controller->LevelMap();
        Step(10);
    }
    // The fifth fills the bar, and the gift opens by itself.
    const int coinsBefore = Coins();
    ASSERT_TRUE(StepUntilShown(std::string(kMenus) + "UIFreeGiftPanel/Card/TapBt"));
    EXPECT_EQ(skins->FreeSkinProgress(), 0.0f) << "the bar starts again";
    Shot("gift_closed");
    Tap(std::string(kMenus) + "UIFreeGiftPanel/Card/TapBt");
    Step(30);
    Shot("gift_open");
    Tap(std::string(kMenus) + "UIFreeGiftPanel/Card/ContinueBt");
    ASSERT_TRUE(StepUntil([] { return !UIFreeGiftPanel::Instance()->IsActive(); }));
    EXPECT_EQ(Coins(), coinsBefore + 100);
    // Back on the win screen, whose bar shows the new start.
    ASSERT_TRUE(StepUntilShown("NextLevelBt"));
    EXPECT_EQ(TextOf(std::string(kMenus) + "UIWingamePanel/Card/FreeSkinObj/Percent_TMP"), "00.0%");
    Shot("win_after_gift");
    Tap("HomeBt");
    ASSERT_TRUE(StepUntilShown(std::string(kMenus) + "UIHomePanel"));

    // Coins for a skin, then the shop: buy skin 3 (1500), buy skin 1 (500), wear 3 again.
    FinanceManager::Instance()->IncreaseFinance(FinanceType::Coin, 2000);
    const int coinsForShop = Coins();
    Tap("SkinShopPanelBt");
    ASSERT_TRUE(StepUntil([] { return UISkinShopPanel::Instance()->IsActive(); }));
    Settle();
    Shot("skin_shop_opened");
    Tap(ShopTile(3, "BuyBt"));
    Step(10);
    EXPECT_TRUE(SkinManager::Instance()->IsEquipSkin(3, SkinType::Default));
    Tap(ShopTile(1, "BuyBt"));
    Step(10);
    EXPECT_TRUE(SkinManager::Instance()->IsEquipSkin(1, SkinType::Default));
    Tap(ShopTile(3, "UseBt"));
    Step(20);
    EXPECT_TRUE(SkinManager::Instance()->IsEquipSkin(3, SkinType::Default));
    EXPECT_EQ(Coins(), coinsForShop - 1500 - 500);
    Shot("skin_shop");
    Tap(std::string(kMenus) + "UISkinShopPanel/BackBt");
    ASSERT_TRUE(StepUntilShown(std::string(kMenus) + "UIHomePanel"));
    // The level prepared behind the home screen wears it at once.
    map = controller->LevelMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(DumpedPlayerBody(), "skin_03");

    // One free spin of the wheel, watched mid-turn.
    Engine::Random::InitState(99);
    Tap("SpinRewardBt");
    ASSERT_TRUE(StepUntil([] { return UISpinRewardPanel::Instance()->IsActive(); }));
    Settle();
    Tap(std::string(kMenus) + "UISpinRewardPanel/FreeSpinBt");
    ASSERT_TRUE(UISpinRewardPanel::Instance()->IsSpinning());
    Step(90);
    Shot("wheel_spinning");
    const int coinsBeforePrize = Coins();
    ASSERT_TRUE(StepFor([] { return !UISpinRewardPanel::Instance()->IsSpinning(); }, 30.0));
    Step(30);
    const int slot = SpinRewardManager::Instance()->SpinRewardIndex();
    const auto* prize = SpinRewardManager::Instance()->GetSpinRewardItem(slot);
    ASSERT_NE(prize, nullptr);
    const int wornAfterSpin = SkinData::Instance()->EquipSkinIndex();
    if (prize->IsSkinReward()) {
        EXPECT_NE(wornAfterSpin, 3) << "the won skin is owned and worn";
        Shot("wheel_skin_reward");
    } else {
        EXPECT_EQ(Coins(), coinsBeforePrize + prize->FinanceValue());
        EXPECT_EQ(wornAfterSpin, 3);
    }
    Shot("wheel_paid");
    EXPECT_FALSE(SpinRewardManager::Instance()->IsFreeSpinAvailable());
    EXPECT_TRUE(StepFor([] { return EventCount("shop_skin_money_0_03") == 1; }, 5.0))
        << "the purchase is logged";
    const int coinsAtEnd = Coins();

    // A new run over the same folder keeps all of it, and level 1's car wears the skin.
    runtime.reset();
    Boot(1);
    Shot("level1_skin");
    EXPECT_EQ(Coins(), coinsAtEnd);
    EXPECT_TRUE(SkinManager::Instance()->IsUnlockSkin(3, SkinType::Default));
    EXPECT_TRUE(SkinManager::Instance()->IsUnlockSkin(1, SkinType::Default));
    EXPECT_EQ(SkinData::Instance()->EquipSkinIndex(), wornAfterSpin);
    EXPECT_EQ(SkinData::Instance()->FreeSkinProgress(), 0.0f);
    EXPECT_NE(SpinRewardData::Instance()->FreeSpin_LastSpinTime(), 0);
    EXPECT_FALSE(SpinRewardManager::Instance()->IsFreeSpinAvailable());
    EXPECT_EQ(DumpedPlayerBody(), SkinManager::Instance()->EquippedCarSprite());
    EXPECT_EQ(controller->LevelIndex(), 0);
}

// The lose screen's full bar offers the free skin it shows: declined, it is lost, a new one is
// drawn and the bar starts again; taken for an advert, it is owned and worn.
TEST_F(EconomyScenario, TheLoseScreensFullBarOffersTheFreeSkin) {
    Boot(1);
    const auto skins = SkinData::Instance();
    for (bool take : {false, true}) {
        SCOPED_TRACE(take);
        const int offered = SkinManager::Instance()->GetFreeSkinIndex();
        ASSERT_GE(offered, 1);
        skins->SetFreeSkinProgress(1.0f);
        UILoseGamePanel* lose = UILoseGamePanel::Instance();
        ASSERT_NE(lose, nullptr);
        lose->Setup();
        UIManager::Instance()->OpenPanel(lose);
        ASSERT_TRUE(StepUntilShown(std::string(kMenus) + "UIFreeSkinPanel/Card/GetBt"));
        EXPECT_EQ(UIFreeSkinPanel::Instance()->SkinIndex(), offered);
        Shot(take ? "free_skin_offer" : "free_skin_offer_declined");
        if (take) {
            Tap(std::string(kMenus) + "UIFreeSkinPanel/Card/GetBt");
            ASSERT_TRUE(StepUntil([] {
                return Shown(std::string(kMenus) + "UIFreeSkinPanel/Card/ContinueBt") != nullptr;
            }));
            EXPECT_TRUE(SkinManager::Instance()->IsEquipSkin(offered, SkinType::Default));
            Step(30);
            Shot("free_skin_taken");
            Tap(std::string(kMenus) + "UIFreeSkinPanel/Card/ContinueBt");
        } else {
            Tap(std::string(kMenus) + "UIFreeSkinPanel/Card/NoThanksBt");
            EXPECT_FALSE(SkinManager::Instance()->IsUnlockSkin(offered, SkinType::Default));
        }
        ASSERT_TRUE(StepUntil([] { return !UIFreeSkinPanel::Instance()->IsActive(); }));
        EXPECT_EQ(skins->FreeSkinProgress(), 0.0f);
        EXPECT_FALSE(SkinManager::Instance()->IsUnlockSkin(
            SkinManager::Instance()->GetFreeSkinIndex(), SkinType::Default))
            << "the next free skin is one not owned yet";
        UIManager::Instance()->LeavePanel(lose);
        Step(60);
    }
}

}  // namespace
}  // namespace EconomyTest
