// The coin flight in the booted game: coins paid with the effect fly to the counter, which
// counts up and lands exactly on the saved balance, also when flights overlap and coins are
// spent meanwhile; the collect sound keeps its gap; a coin header shows the shown balance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Finance/FinanceManager.h"
#include "parking/LevelScenario.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticleSystem.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/InterfaceEffects.h"
#include "ui/Element/Header/UIFinanceInfomation.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollect.h"
#include "ui/Other/Effect/Finance/UIEffectFinanceCollectObj.h"

namespace UiTest {
namespace {

using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::UI::Other::Effect::Finance::UIEffectFinanceCollect;

class CoinFlight : public ParkingTest::LevelScenario {
  protected:
    void SetUp() override {
        Boot(1);
        finance = FinanceManager::Instance();
        effect = UIEffectFinanceCollect::Instance();
        ASSERT_NE(finance, nullptr);
        ASSERT_NE(effect, nullptr);
        effect->_playAudio = [this](std::string_view key) {
            sounds.emplace_back(key);
            soundTimes.push_back(Engine::Time::realtimeSinceStartup());
        };
        display = finance->OnUpdateDisplayFinance.Subscribe([this](FinanceType type, int shown) {
            if (type == FinanceType::Coin) {
                shownHistory.push_back(shown);
            }
        });
    }
    int Balance() const { return finance->GetFinanceElement(FinanceType::Coin)->_value.Value(); }
    int Shown() const { return finance->GetFinanceElement(FinanceType::Coin)->DisplayValue(); }
    // Frames until every flight has landed (watchdog: 10 s of frames).
    void Land() {
        for (int frame = 0; frame < 600 && effect->LastCollectObjActive() > 0; ++frame) {
            Step();
        }
        ASSERT_EQ(effect->LastCollectObjActive(), 0);
    }
    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(LOTRIX_BUILD_DIR) / "effects";
        std::filesystem::create_directories(dir);
        Engine::FrameCapture::WritePng(dir / (name + "_540x960.png"), 540, 960);
    }

    FinanceManager* finance = nullptr;
    UIEffectFinanceCollect* effect = nullptr;
    std::vector<std::string> sounds;
    std::vector<float> soundTimes;
    std::vector<int> shownHistory;
    Engine::Subscription display;
};

TEST_F(CoinFlight, CountsUpToTheBalanceAsFifteenCoinsLand) {
    const int before = Balance();
    auto* header = Scenes::AddCoinHeader(Engine::GameObject::Find("UICanvas")->transform());
    Step();
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 100);
    EXPECT_EQ(Balance(), before + 100);
    EXPECT_EQ(Shown(), before);
    // Mid-flight: coins in the air, the counter part way.
    for (int frame = 0; frame < 300 && Shown() == before; ++frame) {
        Step();
    }
    Step(4);
    Shot("coins_mid_flight");
    EXPECT_GT(Shown(), before);
    EXPECT_LT(Shown(), before + 100);
    Land();
    EXPECT_EQ(Shown(), before + 100);
    EXPECT_EQ(header->_value_TMP.Get()->text(), std::to_string(before + 100));
    // The counter only ever went up, and never past the balance.
    for (size_t i = 1; i < shownHistory.size(); ++i) {
        EXPECT_GE(shownHistory[i], shownHistory[i - 1]);
        EXPECT_LE(shownHistory[i], before + 100);
    }
    EXPECT_EQ(effect->Pool().size(), 15u);
    // Arrivals closer than 0.2 s share one collect sound.
    ASSERT_FALSE(sounds.empty());
    EXPECT_LT(sounds.size(), 15u);
    for (size_t i = 1; i < soundTimes.size(); ++i) {
        EXPECT_GE(soundTimes[i] - soundTimes[i - 1],
                  UIEffectFinanceCollect::kCollectSoundGap - 1e-4f);
    }
    for (const std::string& key : sounds) {
        EXPECT_EQ(key, "Coin Collect");
    }
}

// Coins earned at an interface element rise from it: the element's world point, handed to the
// finance manager, comes back to its place on screen.
TEST_F(CoinFlight, RisesWhereTheCoinsWereEarned) {
    Engine::UI::RectTransform* from = Engine::UI::WidgetFactory::CreateRect(
        Engine::GameObject::Find("GameManager/UICanvas/Menus/UIPlayPanel")->transform(),
        "EarnedHere", {10, 10});
    from->Place({0.0f, 1.0f}, {120, -140}, {10, 10});
    Step();
    const Engine::Vector3 world = UIEffectFinanceCollect::WorldPointOf(*from);
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 15, world.x, world.y);
    const MyManager::UI::Other::Effect::Finance::UIEffectFinanceCollectObj* first = nullptr;
    for (int frame = 0; frame < 60 && first == nullptr; ++frame) {
        Step();
        for (const auto* coin : effect->Pool()) {
            if (coin->Active()) {
                first = coin;
            }
        }
    }
    ASSERT_NE(first, nullptr);
    const Engine::Rect r = first->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    const Engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    EXPECT_LT(Engine::Vector2::Distance(at, {120, 140}), 60.0f);
    Land();
}

// A second flight taking off while the first is in the air, and coins spent meanwhile: the
// counter ends on the true balance, not on either flight's own idea of it.
TEST_F(CoinFlight, OverlappingFlightsAndASpendEndOnTheTrueBalance) {
    const int before = Balance();
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 100);
    Step(20);
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 37);
    Step(10);
    const int shownBeforeSpend = Shown();
    ASSERT_TRUE(finance->DecreaseFinance(FinanceType::Coin, 30));
    // The spend shows at once; the coins in the air still owe their share.
    EXPECT_EQ(Shown(), shownBeforeSpend - 30);
    Land();
    EXPECT_EQ(Balance(), before + 107);
    EXPECT_EQ(Shown(), before + 107);
    // The pool was shared: no more coins made than were in the air at once.
    EXPECT_LE(effect->Pool().size(), 30u);
}

TEST_F(CoinFlight, NothingPaidStillFliesAndEndsOnTheSameBalance) {
    const int before = Balance();
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 0);
    EXPECT_EQ(effect->LastCollectObjActive(), 1);
    Land();
    EXPECT_EQ(Shown(), before);
    for (const int shown : shownHistory) {
        EXPECT_EQ(shown, before);
    }
}

// The effect hidden or taken away mid-flight (the interface torn down) leaves the counter on
// the balance.
TEST_F(CoinFlight, CutShortTheCounterStillShowsTheBalance) {
    const int before = Balance();
    Engine::GameObject* canvas = Engine::GameObject::Find("GameManager/EffectCanvas");
    ASSERT_NE(canvas, nullptr);
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 20);
    Step(10);
    canvas->SetActive(false);
    EXPECT_EQ(Shown(), before + 20);
    canvas->SetActive(true);
    Step();
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 30);
    Step(30);
    Engine::Object::Destroy(effect->gameObject());
    Step();
    EXPECT_EQ(Shown(), before + 50);
    // Without the effect the shown balance follows at once.
    finance->IncreaseFinanceWithEffect(FinanceType::Coin, 5);
    EXPECT_EQ(Shown(), before + 55);
}

}  // namespace
}  // namespace UiTest
