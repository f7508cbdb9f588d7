// The gameplay manager and the presentation: the start waits for the effect pools, and clearing
// a level hides every pooled effect and turns the virtual cameras off.
#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"
#include "persistence/GameSetting/Graphic/GraphicSettingData.h"
#include "platform/scene2d/VirtualCamera.h"
#include "presentation/Camera/VirtualCameraManager.h"
#include "presentation/Effect/EffectManager.h"
#include "presentation/Effect/EffectTags.h"

namespace GameplayTest {
namespace {

using MyManager::GameElement::Camera::Virtual::VirtualCameraManager;
using MyManager::GameElement::Camera::Virtual::VirtualCameraType;
using MyManager::GameElement::Effect::EffectManager;
using MyManager::GameElement::Effect::EffectObject;
using MyManager::GameElement::Effect::kCarDustEffect;
using MyManager::GameElement::Effect::kImpactSparksEffect;
using MyManager::GameElement::Effect::kWinBurstEffect;
using MyManager::GameSetting::Graphic::GraphicSettingData;

using GameplayEffects = GameplayFixture;

// Follows one level from start to clearing, with three pooled effects and one virtual camera
// switched on in between. Dust is an HD-only effect, so its being shown here also depends on HD
// quality being on after a plain start.
TEST_F(GameplayEffects, TheStartWaitsForThePoolsAndAClearedLevelHidesEffectsAndCameras) {
    StartGame();
    ASSERT_NE(EffectManager::Instance(), nullptr);
    // No frame is stepped after StartGame returns, so the pools must have been ready by the time
    // the gameplay manager called itself initialized.
    EXPECT_TRUE(EffectManager::Instance()->IsInitialized());
    auto* cameras = VirtualCameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Virtual Camera");
    auto* main = cameraObject->AddComponent<Engine::VirtualCamera>();
    // The camera is registered under its type because the later activation names only the type,
    // not the camera.
    cameras->AddVirtualCamera(VirtualCameraType::Main, main);

    WriteLevel(GameplayType::Lotrix, 0);
    ASSERT_TRUE(gameplay_->CreateLevel(GameplayType::Lotrix, 0));
    gameplay_->StartLevel(true);
    cameras->ActiveVirtualCamera(VirtualCameraType::Main, true);
    // The handles are kept across ClearLevel, which works because pooled effects are hidden and
    // not destroyed.
    std::vector<EffectObject*> shown;
    for (const char* tag : {kCarDustEffect, kImpactSparksEffect, kWinBurstEffect}) {
        shown.push_back(EffectManager::PlayEffect_Handle(tag, {0.5f, 0.5f, 0.0f}));
        ASSERT_NE(shown.back(), nullptr) << tag;
        EXPECT_TRUE(shown.back()->IsActive()) << tag;
    }
    EXPECT_EQ(Engine::VirtualCamera::Live(), main);

    gameplay_->ClearLevel(true);
    // Both the effect's own state and its game object are checked, as one could be switched off
    // without the other.
    for (EffectObject* effect : shown) {
        EXPECT_FALSE(effect->IsActive());
        EXPECT_FALSE(effect->gameObject()->activeSelf());
    }
    EXPECT_FALSE(main->enabled());
    EXPECT_EQ(Engine::VirtualCamera::Live(), nullptr);
    EXPECT_TRUE(MessagesOf(Engine::LogType::Error).empty());
}

// Callers get a usable handle even when quality settings keep the effect hidden, so they need no
// null check for that case.
TEST_F(GameplayEffects, HdOnlyEffectsAreHandedOutButStayHiddenWithoutHd) {
    StartGame();
    auto graphics = GraphicSettingData::Instance();
    ASSERT_NE(graphics, nullptr);
    // The setting is changed directly on the shared record, and the next play call must read it
    // afresh, without a restart or a rebuilt pool.
    graphics->_isHDQuality = false;
    EffectObject* dust = EffectManager::PlayEffect_Handle(kCarDustEffect, {});
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(dust->_isOnlyHDQuality);
    EXPECT_FALSE(dust->IsActive());
    EXPECT_FALSE(dust->gameObject()->activeSelf());
    EffectObject* sparks = EffectManager::PlayEffect_Handle(kImpactSparksEffect, {});
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsActive()) << "sparks are not HD-only";

    graphics->_isHDQuality = true;
    // Playing again returns the very object handed out hidden before, now shown, so a hidden play
    // does not use up a pooled effect.
    EXPECT_EQ(EffectManager::PlayEffect_Handle(kCarDustEffect, {}), dust);
    EXPECT_TRUE(dust->IsActive());
}

}  // namespace
}  // namespace GameplayTest
