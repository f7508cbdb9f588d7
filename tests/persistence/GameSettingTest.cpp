/*
 * Tests the saved settings from file to engine: a test may write a settings file, boots the
 * start-up scene and then reads both the settings data and the engine's own state. Changing a data
 * field does nothing by itself; the managers' change calls, or the start, carry it to the engine
 * and raise the events. The engine settings are static and outlast a runtime, so the fixture
 * resets them around each test. A file must be written, and start-up events subscribed to, before
 * Start. Version parsing and screen division are tested alone, without a runtime.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameManager.h"
#include "persistence/GameSetting/Audio/AudioSettingManager.h"
#include "persistence/GameSetting/DottedVersion.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "persistence/GameSetting/GameSettingDataManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "persistence/GameSetting/Graphic/GraphicSettingManager.h"
#include "persistence/SaveFileCodec.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/Haptics.h"

namespace {

using MyManager::GameManager;
using MyManager::GameSetting::DottedVersion;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingManager;
using MyManager::GameSetting::Audio::Audio_Quality;
using MyManager::GameSetting::Audio::AudioSettingData;
using MyManager::GameSetting::Audio::AudioSettingManager;
using MyManager::GameSetting::Graphic::Graphic_ResolutionDivide;
using MyManager::GameSetting::Graphic::Graphic_ShadowQuality;
using MyManager::GameSetting::Graphic::Graphic_TextureQuality;
using MyManager::GameSetting::Graphic::GraphicSettingData;
using MyManager::GameSetting::Graphic::GraphicSettingManager;

// Puts back the process-wide values that these tests change. A target frame rate of -1 means the
// platform's default.
void ResetEngineSettings() {
    Engine::QualitySettings::ResetToDefaults();
    Engine::Screen::ResetToDefaults();
    Engine::AudioSettings::ResetToDefaults();
    Engine::Application::SetTargetFrameRate(-1);
    Sdk::Haptics::SetHapticsEnabled(true);
}

// The real start-up scene over a data folder that may hold a settings file from before.
class GameSettingTest : public CoreTest::GameFixture {
  protected:
    // Reset on both sides: before, so that a value found after Start was set by that start, and
    // after, so that other tests in the process are not affected.
    GameSettingTest() { ResetEngineSettings(); }
    ~GameSettingTest() override { ResetEngineSettings(); }

    // Must run before the boot, which reads the file. The text goes through the save codec as a
    // plain payload, and fields left out of the JSON keep their defaults. The write returns an
    // error, so false is success.
    void SaveSettingsFile(const std::string& json) {
        ASSERT_FALSE(Engine::WriteFileAtomically(
            folder_ / "SettingData.bin",
            MyManager::GameCore::SaveFileCodec::Write(
                json, MyManager::GameCore::SaveFileCodec::Payload::PlainText)));
    }
    // Boots and steps until the managers are ready, 60 frames at most, so a stuck start fails
    // instead of hanging. The ASSERT leaves only this helper, not the test that called it.
    void Start() {
        BootStartupScene();
        for (int frame = 0; frame < 60 && !GameManager::IsInitialized(); ++frame) {
            Step();
        }
        ASSERT_TRUE(GameManager::IsInitialized());
    }
};

TEST_F(GameSettingTest, FirstStartHasTheNewPlayersValuesAndAppliesThem) {
    Start();
    // The counter already includes the running start, so a first start reads 1 and not 0.
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 1);
    EXPECT_TRUE(GameSettingManager::IsNewPlayer());
    EXPECT_FALSE(GameSettingManager::IsUpdateVersion());
    EXPECT_EQ(GameSettingData::Game_Version(), Engine::Application::version());
    EXPECT_EQ(GameSettingData::Rate_Value(), -1.0f);
    EXPECT_TRUE(GameSettingData::Ads_Enable());
    EXPECT_TRUE(GameSettingData::User_Free());
    EXPECT_FALSE(GameSettingData::User_IAP());
    EXPECT_TRUE(GameSettingData::IsEnable_Vibration());
    EXPECT_TRUE(Sdk::Haptics::hapticsEnabled());

    const auto audio = AudioSettingData::Instance();
    ASSERT_NE(audio, nullptr);
    // Both ways to the audio data must give the same object, or a change made through one would be
    // missed by readers of the other.
    EXPECT_EQ(audio, GameSettingData::AudioSettingData());
    for (const auto& [on, volume] :
         {std::pair{audio->_isEnable_MasterAudio, audio->_volume_MasterAudio},
          {audio->_isEnable_BGM, audio->_volume_BGM},
          {audio->_isEnable_SFXUI, audio->_volume_SFXUI},
          {audio->_isEnable_SFXGameplay, audio->_volume_SFXGameplay},
          {audio->_isEnable_VoiceIn, audio->_volume_VoiceIn},
          {audio->_isEnable_VoiceOut, audio->_volume_VoiceOut}}) {
        EXPECT_TRUE(on);
        EXPECT_EQ(volume, 1.0f);
    }
    const auto graphics = GraphicSettingData::Instance();
    ASSERT_NE(graphics, nullptr);
    EXPECT_TRUE(graphics->_isHDQuality);
    // The stored rate of 45 is not what the engine gets here: with the basic settings on, the
    // manager asks for 60 and takes the quality level from the HD switch, 2 when on.
    EXPECT_EQ(graphics->_targetFrameRate, 45);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60) << "the basic settings aim at 60";
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);

    // A second start is no longer a new player's.
    GameManager::SaveGameData_Handle();
    // The old runtime must be gone before its scenes are cleared and a new one is made. The new
    // one opens the same folder, so the saved file is all that links the two starts.
    runtime_.reset();
    Engine::SceneManager::ClearScenes();
    runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
    Start();
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 2);
    EXPECT_FALSE(GameSettingManager::IsNewPlayer());
}

TEST(DottedVersionTest, ComparesNumberByNumber) {
    struct Case {
        const char* older;
        const char* newer;
    };
    // 1.2 comes before 1.10 because 2 is less than 10, though as text it would come after. A
    // missing part ranks below a zero, so 1.2 is older than 1.2.0 and the two are not equal.
    for (const Case& c : {Case{"1.2", "1.10"}, Case{"0.9.9", "0.10"}, Case{"1.2", "1.2.0"},
                          Case{"1.2.3", "1.2.3.1"}, Case{"2.0", "10.0"}}) {
        const auto older = DottedVersion::TryParse(c.older);
        const auto newer = DottedVersion::TryParse(c.newer);
        ASSERT_TRUE(older && newer) << c.older << " " << c.newer;
        EXPECT_LT(*older, *newer) << c.older << " < " << c.newer;
        EXPECT_FALSE(*newer < *older);
    }
    // A version has two to four parts made of digits alone: signs, spaces and empty parts are
    // refused. The last case is too large for a 32-bit number and must fail to parse instead of
    // wrapping round.
    for (const char* bad :
         {"", "1", "1.", ".1", "1.2.3.4.5", "1.a", "-1.2", "1.2 ", "99999999999.0"}) {
        EXPECT_FALSE(DottedVersion::TryParse(bad).has_value()) << '"' << bad << '"';
    }
}

TEST_F(GameSettingTest, AnOlderSavedVersionMarksAnUpdateAndIsReplaced) {
    // The saved count of 4 becomes 5 with this start, which also shows that the file was read and
    // not replaced by defaults.
    SaveSettingsFile(R"({"_game_Version":"0.0.9","_game_ActiveTime_Count":4})");
    Start();
    EXPECT_TRUE(GameSettingManager::IsUpdateVersion());
    EXPECT_FALSE(GameSettingManager::IsNewPlayer());
    EXPECT_EQ(GameSettingData::Game_ActiveTime_Count(), 5);
    EXPECT_EQ(GameSettingData::Game_Version(), Engine::Application::version());
}

TEST_F(GameSettingTest, ASavedVersionThatDoesNotParseIsLoggedAndReplaced) {
    // With nothing to compare, the start must not claim an update. It logs the failed parse once
    // and stores the running version, so the next start finds one that parses.
    SaveSettingsFile(R"({"_game_Version":"beta"})");
    Start();
    EXPECT_FALSE(GameSettingManager::IsUpdateVersion());
    EXPECT_EQ(Count("Version.TryParse(GameSettingData.Game_Version, out lastVersion)"), 1);
    EXPECT_EQ(GameSettingData::Game_Version(), Engine::Application::version());
}

TEST_F(GameSettingTest, HDSwitchAppliesQualityAtOnce) {
    Start();
    // Only the data changes here; the handler call below is what moves the engine, from level 2 to
    // 0 and later back.
    GraphicSettingData::Instance()->_isHDQuality = false;
    GraphicSettingManager::ChangeQuality_Handle();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    GraphicSettingData::Instance()->_isHDQuality = true;
    GraphicSettingManager::ChangeQuality_Handle();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
}

TEST(GraphicSettingResolution, EachDividerOfA1080By2340Screen) {
    using R = GraphicSettingManager::Resolution;
    struct Case {
        Graphic_ResolutionDivide divide;
        R expected;
    };
    // The divisors are 1, 1, 1.5, 2, 2.5 and 3: High gives 1080 / 1.5 = 720 and Low gives 2340 /
    // 2.5 = 936. A number outside the enum keeps the full size, so a damaged setting cannot shrink
    // the screen.
    for (const Case& c : {Case{Graphic_ResolutionDivide::Default, {1080, 2340}},
                          Case{Graphic_ResolutionDivide::VeryHigh, {1080, 2340}},
                          Case{Graphic_ResolutionDivide::High, {720, 1560}},
                          Case{Graphic_ResolutionDivide::Medium, {540, 1170}},
                          Case{Graphic_ResolutionDivide::Low, {432, 936}},
                          Case{Graphic_ResolutionDivide::VeryLow, {360, 780}},
                          Case{static_cast<Graphic_ResolutionDivide>(9), {1080, 2340}}}) {
        const R got = GraphicSettingManager::DividedResolution({1080, 2340}, c.divide);
        EXPECT_EQ(got, c.expected)
            << static_cast<int>(c.divide) << ": " << got.width << "x" << got.height;
    }
    // Quotients are truncated, not rounded.
    EXPECT_EQ(GraphicSettingManager::DividedResolution({1001, 1001}, Graphic_ResolutionDivide::Low),
              (R{400, 400}));
}

TEST_F(GameSettingTest, DetailedSettingsSetEveryEngineValue) {
    // Set before the boot, because the manager divides the size it finds at the start.
    Engine::Screen::SetResolution(1080, 2340, false);
    SaveSettingsFile(
        R"({"_graphicSettingData":{"_isHDQuality":true,"_targetFrameRate":30,"_qualityLevel":4,)"
        R"("_shadowQuality":0,"_textureQuality":3,"_resolutionDivide":2}})");
    // Boots without Start, because the switch to detailed settings has to be made after the
    // manager exists but before the first frames apply anything.
    BootStartupScene();
    auto* graphics = GraphicSettingManager::Instance();
    ASSERT_NE(graphics, nullptr);
    graphics->_isUsedBasicSetting = false;
    Step(10);
    ASSERT_TRUE(GameManager::IsInitialized());
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(Engine::QualitySettings::shadows(), Engine::ShadowQuality::Disable);
    // Texture quality 3 in the file arrives as a mipmap limit of 2.
    EXPECT_EQ(Engine::QualitySettings::globalTextureMipmapLimit(), 2);
    // Divider 2 in the file is Low: 1080 / 2.5 = 432 and 2340 / 2.5 = 936.
    EXPECT_EQ(Engine::Screen::width(), 432);
    EXPECT_EQ(Engine::Screen::height(), 936);

    // Default shadows and textures leave what the engine has.
    GraphicSettingData::Instance()->_shadowQuality = Graphic_ShadowQuality::Default;
    GraphicSettingData::Instance()->_textureQuality = Graphic_TextureQuality::Default;
    GraphicSettingData::Instance()->_resolutionDivide = Graphic_ResolutionDivide::High;
    // Set directly in the engine to differ from the Disable applied earlier, so a handler that
    // applied the old shadow value again would be noticed.
    Engine::QualitySettings::SetShadows(Engine::ShadowQuality::HardOnly);
    GraphicSettingManager::ChangeQuality_Handle();
    EXPECT_EQ(Engine::QualitySettings::shadows(), Engine::ShadowQuality::HardOnly);
    EXPECT_EQ(Engine::QualitySettings::globalTextureMipmapLimit(), 2);
    // Dividing the current width of 432 by 1.5 would give 288, and each further change would
    // shrink the screen again.
    EXPECT_EQ(Engine::Screen::width(), 720) << "divided from the start resolution, not the last";
}

TEST_F(GameSettingTest, AChannelSetToAVolumeIsOnAndToZeroIsOffEachWithItsEvent) {
    Start();
    int music = 0;
    int others = 0;
    // Subscribed after Start, since the start announces each channel itself and would add to the
    // counts.
    auto musicToken = AudioSettingManager::OnChangeVolume_BMGAudio.Subscribe([&] { ++music; });
    auto uiToken = AudioSettingManager::OnChangeVolume_SFXUIAudio.Subscribe([&] { ++others; });
    const auto audio = AudioSettingData::Instance();

    AudioSettingManager::ChangeVolume_BGMAudio(0.4f);
    EXPECT_TRUE(audio->_isEnable_BGM);
    EXPECT_EQ(audio->_volume_BGM, 0.4f);
    AudioSettingManager::ChangeVolume_BGMAudio(0.0f);
    EXPECT_FALSE(audio->_isEnable_BGM);
    EXPECT_EQ(audio->_volume_BGM, 0.0f);
    // One event for each call, also for the one that turned the channel off: listeners need it to
    // fall silent.
    EXPECT_EQ(music, 2);
    EXPECT_EQ(others, 0);

    // Each of the six reaches its own channel only.
    AudioSettingManager::ChangeVolume_MasterAudio(0.0f);
    AudioSettingManager::ChangeVolume_SFXUIAudio(0.5f);
    AudioSettingManager::ChangeVolume_SFXGameplayAudio(0.0f);
    AudioSettingManager::ChangeVolume_VoiceInAudio(0.25f);
    AudioSettingManager::ChangeVolume_VoiceOutAudio(0.0f);
    EXPECT_FALSE(audio->_isEnable_MasterAudio);
    EXPECT_EQ(audio->_volume_SFXUI, 0.5f);
    EXPECT_FALSE(audio->_isEnable_SFXGameplay);
    EXPECT_EQ(audio->_volume_VoiceIn, 0.25f);
    EXPECT_FALSE(audio->_isEnable_VoiceOut);
    // The interface channel's event came once, from its own call. The four other calls around it
    // did not raise it.
    EXPECT_EQ(others, 1);
}

TEST_F(GameSettingTest, AudioStartAnnouncesEveryChannelInOrder) {
    std::vector<std::string> order;
    // Declared after the list the handlers write to, so the subscriptions are destroyed before it.
    std::vector<Engine::Subscription> tokens;
    const std::pair<const char*, Engine::Event<>*> events[] = {
        {"quality", &AudioSettingManager::OnChangeQuality},
        {"master", &AudioSettingManager::OnChangeVolume_MasterAudio},
        {"music", &AudioSettingManager::OnChangeVolume_BMGAudio},
        {"ui", &AudioSettingManager::OnChangeVolume_SFXUIAudio},
        {"gameplay", &AudioSettingManager::OnChangeVolume_SFXGameplayAudio},
        {"voice in", &AudioSettingManager::OnChangeVolume_VoiceInAudio},
        {"voice out", &AudioSettingManager::OnChangeVolume_VoiceOutAudio}};
    // The events are static, so they can be subscribed to before any manager exists, which is the
    // only way to hear the start. The name is copied into each handler because a structured
    // binding cannot be captured directly before C++20.
    for (const auto& [name, event] : events) {
        tokens.push_back(event->Subscribe([&order, name = name] { order.push_back(name); }));
    }
    Start();
    // The match is exact: a channel announced twice or left out fails it, as does a changed order.
    EXPECT_THAT(order, ::testing::ElementsAre("quality", "master", "music", "ui", "gameplay",
                                              "voice in", "voice out"));
}

TEST_F(GameSettingTest, OutputConfigurationFollowsTheQualityWithinItsLimits) {
    Start();
    auto* manager = AudioSettingManager::Instance();
    // The device's own configuration, taken at the start. The qualities scale their buffer from
    // this one and not from the last applied, so changes do not build up.
    const Engine::AudioConfiguration start = manager->DefaultConfiguration();
    const auto audio = AudioSettingData::Instance();
    EXPECT_EQ(Engine::AudioSettings::GetConfiguration(), start) << "Default keeps the device's";

    // With a device buffer of 256, for example, a gain of 100 would ask for 25600 samples; the
    // result is held at 8192. Zero real voices are raised to 1 in the same way.
    manager->_low_audioConfiguration.dspBufferSize_Gain = 100.0f;  // past the limit
    manager->_low_audioConfiguration.numRealVoices = 0;
    audio->_audio_Quality = Audio_Quality::Low;
    manager->ChangeQuality();
    EXPECT_EQ(manager->LastApplied().engine.dspBufferSize, 8192);
    EXPECT_EQ(manager->LastApplied().numRealVoices, 1);
    EXPECT_EQ(manager->LastApplied().numVirtualVoices, 1);
    EXPECT_EQ(Engine::AudioSettings::GetConfiguration().sampleRate, start.sampleRate)
        << "every quality plays at the device's rate";

    audio->_audio_Quality = Audio_Quality::High;
    manager->ChangeQuality();
    // The gain is read from the manager instead of written here, so tuning it does not break the
    // test. The product is cut to a whole number, not rounded.
    EXPECT_EQ(Engine::AudioSettings::GetConfiguration().dspBufferSize,
              static_cast<int>(manager->_high_audioConfiguration.dspBufferSize_Gain *
                               static_cast<float>(start.dspBufferSize)));

    // A quality the game does not know (a damaged file) is refused by the engine, not applied.
    const Engine::AudioConfiguration before = Engine::AudioSettings::GetConfiguration();
    audio->_audio_Quality = static_cast<Audio_Quality>(7);
    manager->ChangeQuality();
    EXPECT_EQ(Engine::AudioSettings::GetConfiguration(), before);
}

TEST_F(GameSettingTest, VibrationSwitchReachesTheHapticsPackage) {
    Start();
    int pulses = 0;
    // Listens to the package itself, so the test sees whether a pulse really went out and not just
    // whether the setting was stored.
    auto token = Sdk::Haptics::played().Subscribe([&](Sdk::HapticPreset) { ++pulses; });
    GameSettingManager::ChangeVibration(false);
    EXPECT_FALSE(GameSettingData::IsEnable_Vibration());
    // Called on the package directly, past the game's settings, so silence here proves that the
    // switch was passed on.
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Selection);
    EXPECT_EQ(pulses, 0);
    GameSettingManager::ChangeVibration(true);
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Success);
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(Count("Haptic: Success"), 1);
}

TEST_F(GameSettingTest, VibrationOffIsAppliedAtTheNextStart) {
    SaveSettingsFile(R"({"_isEnable_Vibration":false})");
    Start();
    // The fixture turned haptics on before the boot, so false can only come from the saved file.
    EXPECT_FALSE(Sdk::Haptics::hapticsEnabled());
}

TEST_F(GameSettingTest, FrameRateMeterMeasuresAndRestartsOnFocus) {
    Start();
    // One second of frames at 30 a second.
    for (int frame = 0; frame < 30; ++frame) {
        runtime_->Step(1.0f / 30.0f);
    }
    EXPECT_NEAR(GameSettingManager::Fps(), 30.0f, 0.5f);
    runtime_->SetFocus(false);
    // Losing focus throws the measurement away and shows 60 until new frames are counted, so time
    // spent in the background cannot pull the rate down.
    EXPECT_EQ(GameSettingManager::Fps(), 60.0f);
    runtime_->SetFocus(true);
    // Half a second at 40 a second. Had the earlier frames still counted, 50 frames in 1.5 seconds
    // would give about 33, well outside the tolerance.
    for (int frame = 0; frame < 20; ++frame) {
        runtime_->Step(1.0f / 40.0f);
    }
    EXPECT_NEAR(GameSettingManager::Fps(), 40.0f, 0.5f);
}

}  // namespace
