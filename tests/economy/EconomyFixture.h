#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "economy/Finance/FinanceManager.h"
#include "economy/Reward/SpinReward/SpinRewardManager.h"
#include "economy/Skin/SkinManager.h"
#include "gameplay/GameplayFixture.h"
#include "persistence/GameCore/GameCoreDataManager.h"
#include "services/Networking/CheckRealTime.h"

namespace EconomyTest {

using MyManager::GameCore::Finance::FinanceManager;
using MyManager::GameCore::Finance::FinanceType;
using MyManager::GameCore::Reward::SpinReward::SpinRewardManager;
using MyManager::GameCore::Skin::SkinItemInfo;
using MyManager::GameCore::Skin::SkinManager;
using MyManager::GameCore::Skin::SkinType;

// A coin skin, an advert skin and so on, as the skin table would describe them.
inline SkinItemInfo CoinSkin(int cost) {
    SkinItemInfo info;
    info._name = "Coin";
    info._unlockIcon = "skin_01";
    info._financePurchaseCost = cost;
    return info;
}
inline SkinItemInfo AdvertSkin(int adverts) {
    SkinItemInfo info;
    info._name = "Advert";
    info._unlockIcon = "skin_09";
    info._isFinancePurchase = false;
    info._isFreeSkin = false;
    info._isSpinSkin = false;
    info._isAdsSkin = true;
    info._adsSkin_Require = adverts;
    return info;
}
inline SkinItemInfo FoundSkin(bool free, bool spin, bool ads = false) {
    SkinItemInfo info;
    info._name = "Found";
    info._unlockIcon = "skin_14";
    info._isFinancePurchase = false;
    info._isFreeSkin = free;
    info._isSpinSkin = spin;
    info._isAdsSkin = ads;
    return info;
}

// The game's manager tree started in a fresh data folder, with the skin table and the wheel the
// test gives (the game's own when it gives none). Notices, sounds and advert requests the skin
// and wheel managers make are recorded; the wheel's clock is the test's.
class EconomyFixture : public GameplayTest::GameplayFixture {
  protected:
    using TimePoint = std::chrono::system_clock::time_point;

    // Takes the interface calls of the skin and wheel managers (after the scene, which hands
    // them the game's own).
    void RecordInterfaceCalls() {
        SkinManager::SetInterfaceHooks({
            .notify = [this](const std::string& text) { notices_.push_back(text); },
            .playSound = [this](std::string_view key) { sounds_.emplace_back(key); },
            .showGetSkinAdvert = [this] { ++advertsAsked_; },
        });
        SpinRewardManager::SetInterfaceHooks({
            .playSound = [this](std::string_view key) { sounds_.emplace_back(key); },
            .showSkinReward = [this](int skin) { skinRewards_.push_back(skin); },
        });
        SpinRewardManager::SetClock(
            {.now = [this] { return now_; }, .isAnchored = [this] { return anchored_; }});
    }
    ~EconomyFixture() override {
        SkinManager::SetInterfaceHooks({});
        SpinRewardManager::SetInterfaceHooks({});
        SpinRewardManager::SetClock({});
    }

    // Builds and starts the game; `skins` replaces the skin table when not empty.
    void Start(std::vector<SkinItemInfo> skins = {}) {
        BuildScene();
        RecordInterfaceCalls();
        if (!skins.empty()) {
            SkinManager::Instance()->_skinInfos = std::move(skins);
        }
        for (int frame = 0; frame < 10 && !gameplay_->IsInitialized(); ++frame) {
            StepFrames(1);
        }
        ASSERT_TRUE(gameplay_->IsInitialized());
        skins_ = SkinManager::Instance();
        wheel_ = SpinRewardManager::Instance();
        finance_ = FinanceManager::Instance();
        ASSERT_TRUE(skins_->IsInitialized());
        ASSERT_TRUE(wheel_->IsInitiazlied());
    }

    // A new run of the game over the same data folder (the files stay, the memory goes).
    void Restart(std::vector<SkinItemInfo> skins = {}) {
        runtime_.reset();
        MyManager::GameCore::LiveSaveRecords::Reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        Engine::Resources::SetRoot(assets_);
        Start(std::move(skins));
    }

    int Coins() const {
        return static_cast<int>(finance_->GetFinanceElement(FinanceType::Coin)->Value());
    }

    // The core record as its file holds it now.
    Engine::Json::Value SavedCore() const {
        const auto bytes = Engine::ReadWholeFile(folder_ / "GameCoreData.bin");
        std::string error;
        const auto text =
            bytes ? MyManager::GameCore::SaveFileCodec::Read(
                        *bytes, MyManager::GameCore::SaveFileCodec::Payload::CompressedText, error)
                  : std::nullopt;
        return text ? Engine::Json::Parse(*text, error).value_or(nullptr) : nullptr;
    }

    SkinManager* skins_ = nullptr;
    SpinRewardManager* wheel_ = nullptr;
    FinanceManager* finance_ = nullptr;
    std::vector<std::string> notices_;
    std::vector<std::string> sounds_;
    std::vector<int> skinRewards_;
    int advertsAsked_ = 0;
    TimePoint now_ =
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{10};
    bool anchored_ = true;
};

}  // namespace EconomyTest
