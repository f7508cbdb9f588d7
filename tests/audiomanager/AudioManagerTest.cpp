/*
 * Runs the audio manager inside a real engine runtime and checks how settings, focus and game
 * calls reach the mixer. Boot creates the managers against a fake settings source; a test then
 * edits the fake's values and raises the matching event. Two clocks are moved by hand: Steps
 * advances game frames, for start-up, callbacks and the low-pass fade, and Rms renders the mix,
 * for sounds, crossfades and the focus fade. The last tests cover positional sources and the
 * listener they are heard from.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "presentation/Audio/Audio3DAsset.h"
#include "presentation/Audio/Audio3DManager.h"
#include "presentation/Audio/Audio3DSource.h"
#include "presentation/Audio/AudioListenerFollower.h"
#include "presentation/Audio/AudioManager.h"
#include "support/LogCapture.h"

namespace {

using Engine::Vector3;
using Engine::Audio::AudioClip;
using Engine::Audio::AudioGroupId;
using Engine::Audio::AudioMixer;
using MyManager::GameManager;
using MyManager::GameElement::Audio::Audio3DAsset;
using MyManager::GameElement::Audio::Audio3DClipData;
using MyManager::GameElement::Audio::Audio3DManager;
using MyManager::GameElement::Audio::Audio3DSource;
using MyManager::GameElement::Audio::AudioAsset;
using MyManager::GameElement::Audio::AudioChannelSettings;
using MyManager::GameElement::Audio::AudioClipData;
using MyManager::GameElement::Audio::AudioListenerFollower;
using MyManager::GameElement::Audio::AudioManager;

// An eighth of a second is exact in binary, so eight steps add up to 1 s without rounding.
constexpr float kStep = 0.125f;
constexpr int kRate = 48000;

std::shared_ptr<const AudioClip> Tone(const std::string& name, double seconds,
                                      double hertz = 440.0) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * hertz * i / kRate));
        samples[2 * i] = v;
        samples[2 * i + 1] = v;
    }
    return std::make_shared<const AudioClip>(name, kRate, std::move(samples));
}

// Renders the next stretch of the mix and returns its RMS level. Calls with an unused result are
// there to let fades and sounds run on. The time must cover at least one frame, as the sum is
// divided by the sample count.
double Rms(AudioMixer& mixer, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> out(2 * frames);
    mixer.Render(out.data(), frames);
    double sum = 0.0;
    for (const float s : out) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / out.size());
}

// The audio settings manager as the audio manager sees it.
class FakeSettings : public MyManager::GameElement::Audio::IAudioSettingSource {
  public:
    bool IsInitialized() const override { return ready; }
    // Handed out by value, so after start-up an edit of values does not reach the manager until an
    // event is raised.
    AudioChannelSettings ChannelSettings() const override { return values; }
    Engine::Event<>& OnChangeVolume_MasterAudio() override { return master; }
    Engine::Event<>& OnChangeVolume_BMGAudio() override { return music; }
    Engine::Event<>& OnChangeVolume_SFXUIAudio() override { return ui; }
    Engine::Event<>& OnChangeVolume_SFXGameplayAudio() override { return gameplay; }

    bool ready = true;
    AudioChannelSettings values;
    Engine::Event<> master, music, ui, gameplay;
};

// Gives each test a runtime with its own data folder and a set of clips in the four groups. The
// runtime is held in an optional so that it can be ended and started again within a test.
class AudioManagerTest : public ::testing::Test {
  protected:
    AudioManagerTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("lotrix-audio-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        // These one-shots last 4 s, longer than the 1.7 s LevelOf renders, so they are still
        // sounding when measured.
        asset_.Add("Car Select", {Tone("select", 4.0), AudioGroupId::FX});
        asset_.Add("Button", {Tone("button", 4.0), AudioGroupId::UI});
        asset_.Add("Background", {Tone("bgm", 10.0, 220.0), AudioGroupId::Music, 1.0, 1.0, true});
        asset_.Add("Background 1",
                   {Tone("bgm1", 10.0, 330.0), AudioGroupId::Music, 1.0, 1.0, true});
        asset_.Add("Rain", {Tone("rain", 10.0), AudioGroupId::Ambient, 1.0, 1.0, true});
        asset_.Add("Long", {Tone("long", 2.9), AudioGroupId::FX});
    }
    ~AudioManagerTest() override {
        // The fake settings are a local of the test body and gone by now, so the pointer is
        // dropped before the runtime, and the manager with it, comes down.
        AudioManager::SetSettingSource(nullptr);
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The game manager and the audio manager, started with the given settings.
    AudioManager* Boot(FakeSettings* settings, bool withGameManager = true) {
        if (withGameManager) {
            Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        }
        AudioManager::SetSettingSource(settings);
        auto* audio = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        // Has to be set before the first step, when start-up would otherwise open the device; from
        // then on the mixer moves when a test renders it.
        audio->_openAudioDevice = false;
        Steps(1);
        return audio;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            runtime_->Step(kStep);
        }
    }

    // Level of a key playing alone, after its group's fades have settled.
    double LevelOf(AudioMixer& mixer, const std::string& key) {
        AudioManager::Play(&asset_, key);
        Rms(mixer, 1.6);
        const double level = Rms(mixer, 0.1);
        AudioManager::StopAudio(&asset_, key);
        // Renders past the stop so that nothing of this sound leaks into the next measurement.
        Rms(mixer, 0.05);
        return level;
    }

    std::vector<std::string> Logged(Engine::LogType type) { return log_.MessagesOf(type); }

    AudioAsset asset_;
    std::filesystem::path folder_;
    std::optional<Engine::Runtime> runtime_;
    TestSupport::LogCapture log_;
};

TEST(AudioDecibelTest, LinearAndDecibelsConvert) {
    EXPECT_NEAR(AudioManager::LinearToDecibel(0.5f), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(AudioManager::LinearToDecibel(1.0f), 0.0f);
    // Zero and negative volumes have no logarithm and are pinned to -144 dB, while 0.5 gives 20 *
    // log10(0.5) = -6.02 dB.
    EXPECT_FLOAT_EQ(AudioManager::LinearToDecibel(0.0f), -144.0f);
    EXPECT_FLOAT_EQ(AudioManager::LinearToDecibel(-0.3f), -144.0f);
    EXPECT_NEAR(AudioManager::DecibelToLinear(-6.0206f), 0.5f, 1e-4f);
}

TEST_F(AudioManagerTest, SettingsSetEachGroupsLoudness) {
    FakeSettings settings;
    AudioManager* audio = Boot(&settings);
    ASSERT_TRUE(audio->IsInitialized());
    AudioMixer& mixer = *audio->audioMixer();
    // The test tones share one amplitude, so this level serves as the full value for every group.
    // A sine of 0.25 has an RMS of about 0.177, well over the 0.1 asked for.
    const double full = LevelOf(mixer, "Car Select");
    ASSERT_GT(full, 0.1);

    // One change of the settings, the event that announces it and the four levels expected
    // afterwards. The event is a pointer to member, so the table does not depend on the settings
    // object.
    struct Case {
        const char* what;
        std::function<void(AudioChannelSettings&)> change;
        Engine::Event<> FakeSettings::*event;
        double music, fx, ui, ambient;  // expected level as a fraction of full
    };
    // The rows build on each other, as the values are not reset. At master half, music stands at
    // 0.5 * 0.5 = 0.25, game sounds at 0.25 * 0.5 = 0.125, and the interface stays at 0 from its
    // earlier row.
    const Case cases[] = {
        {"all on", [](auto&) {}, &FakeSettings::master, 1, 1, 1, 1},
        {"music at half", [](auto& s) { s.Volume_BGM = 0.5f; }, &FakeSettings::music, 0.5, 1, 1, 1},
        {"interface off", [](auto& s) { s.IsEnable_SFXUI = false; }, &FakeSettings::ui, 0.5, 1, 0,
         1},
        {"game sounds at a quarter", [](auto& s) { s.Volume_SFXGameplay = 0.25f; },
         &FakeSettings::gameplay, 0.5, 0.25, 0, 1},
        {"master at half", [](auto& s) { s.Volume_MasterAudio = 0.5f; }, &FakeSettings::master,
         0.25, 0.125, 0, 0.5},
        {"master off", [](auto& s) { s.IsEnable_MasterAudio = false; }, &FakeSettings::master, 0, 0,
         0, 0},
        {"master back on", [](auto& s) { s.IsEnable_MasterAudio = true; }, &FakeSettings::master,
         0.25, 0.125, 0, 0.5},
    };
    for (const Case& c : cases) {
        c.change(settings.values);
        (settings.*c.event).Raise();
        EXPECT_NEAR(LevelOf(mixer, "Background") / full, c.music, 0.02) << c.what;
        EXPECT_NEAR(LevelOf(mixer, "Car Select") / full, c.fx, 0.02) << c.what;
        EXPECT_NEAR(LevelOf(mixer, "Button") / full, c.ui, 0.02) << c.what;
        // No row changes an ambient volume, so Rain follows the master alone.
        EXPECT_NEAR(LevelOf(mixer, "Rain") / full, c.ambient, 0.02) << c.what;
    }
    double value = 0.0;
    ASSERT_TRUE(mixer.GetFloat("SFXUI_Vol", value));
    EXPECT_DOUBLE_EQ(value, -144.0);
    // The group keeps its own 0.5, or -6.02 dB, although master is at half as well: the master
    // volume is applied separately.
    ASSERT_TRUE(mixer.GetFloat("BGM_Vol", value));
    EXPECT_NEAR(value, -6.02, 0.01);
}

TEST_F(AudioManagerTest, MusicOffWhileMasterIsOffOnlyChangesItsVolume) {
    FakeSettings settings;
    AudioMixer& mixer = *Boot(&settings)->audioMixer();
    // Master goes off first. The music event that follows then writes the volume but does not
    // pause the group; that is caught up when master returns.
    settings.values.IsEnable_MasterAudio = false;
    settings.master.Raise();
    settings.values.IsEnable_BGM = false;
    settings.music.Raise();
    double bgm = 0.0;
    mixer.GetFloat("BGM_Vol", bgm);
    EXPECT_DOUBLE_EQ(bgm, -144.0);
    EXPECT_FALSE(mixer.IsGroupPaused(AudioGroupId::Music));
    EXPECT_TRUE(mixer.IsAllPaused());
    settings.values.IsEnable_MasterAudio = true;
    settings.master.Raise();
    EXPECT_FALSE(mixer.IsAllPaused());
    EXPECT_TRUE(mixer.IsGroupPaused(AudioGroupId::Music));  // the music setting re-applied
    // Starts at a value other than the one expected, so a GetFloat that wrote nothing would fail
    // the check.
    double master = 1.0;
    mixer.GetFloat("Master_Vol", master);
    EXPECT_NEAR(master, 0.0, 1e-6);
}

TEST_F(AudioManagerTest, SoundsPlayedWhileTheirGroupIsPausedAreStillPlayed) {
    FakeSettings settings;
    AudioMixer& mixer = *Boot(&settings)->audioMixer();
    // The interface is switched off while master is still on, so its group is paused in its own
    // right before the whole mix is.
    settings.values.IsEnable_SFXUI = false;
    settings.ui.Raise();
    settings.values.IsEnable_MasterAudio = false;
    settings.master.Raise();
    for (int i = 0; i < 3; ++i) {
        AudioManager::Play(&asset_, "Button");      // its own group paused too
        AudioManager::Play(&asset_, "Car Select");  // only master off
    }
    AudioManager::Play(&asset_, "Background");
    // One-shots are handed to the mixer like the music; it holds them while paused.
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::UI), 3);
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::FX), 3);
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Music), 1);
    EXPECT_TRUE(mixer.IsAllPaused());
    EXPECT_TRUE(mixer.IsGroupPaused(AudioGroupId::UI));
}

TEST_F(AudioManagerTest, SettingsWaitForTheSettingsManager) {
    FakeSettings settings;
    settings.ready = false;
    settings.values.Volume_BGM = 0.5f;
    AudioMixer& mixer = *Boot(&settings)->audioMixer();
    double bgm = 1.0;
    mixer.GetFloat("BGM_Vol", bgm);
    EXPECT_DOUBLE_EQ(bgm, 0.0);  // not ready: nothing applied yet
    settings.ready = true;
    // The first event after the source is ready brings in the 0.5 that was set before start-up.
    settings.music.Raise();
    mixer.GetFloat("BGM_Vol", bgm);
    EXPECT_NEAR(bgm, -6.02, 0.01);
}

TEST_F(AudioManagerTest, LowPassFadesToItsTargetAndANewFadeReplacesIt) {
    FakeSettings settings;
    AudioManager* audio = Boot(&settings);
    AudioMixer& mixer = *audio->audioMixer();
    Steps(8);  // the start-up fade to 22000 Hz is over
    audio->SetLowPass_BGMMixer(0.25f, 1.0f);
    double cutoff = 0.0;
    Steps(3);  // 0.5 s into the fade (the call's own frame counted)
    mixer.GetFloat("BGM_Lowpass_Cutoff", cutoff);
    // Halfway in a linear fade: (22000 + 5875) / 2 = 13937.5 Hz.
    EXPECT_NEAR(cutoff, (22000.0 + 5875.0) / 2, 1.0);
    // Five more steps make 1.125 s in all, past the end of the 1 s fade.
    Steps(5);
    mixer.GetFloat("BGM_Lowpass_Cutoff", cutoff);
    EXPECT_DOUBLE_EQ(cutoff, 5875.0);

    audio->SetLowPass_BGMMixer(0.0f, 1.0f);
    Steps(2);
    audio->SetLowPass_BGMMixer(1.0f, 0.5f);  // the shop closes before the fade ends
    // One second covers the new 0.5 s fade and also the 0.625 s the old one had left. Had both run
    // on, the older would have ended last and left its low cutoff.
    Steps(8);
    mixer.GetFloat("BGM_Lowpass_Cutoff", cutoff);
    EXPECT_DOUBLE_EQ(cutoff, 22000.0);
}

TEST_F(AudioManagerTest, CallbackRunsAfterTheClipsWholeSeconds) {
    FakeSettings settings;
    Boot(&settings);
    int called = 0;
    AudioManager::Play(&asset_, "Long", [&] { ++called; });  // 2.9 s: waits 2 s
    // 15 * 0.125 = 1.875 s, just short of the 2 s wait; the two steps after it bring 2.125 s.
    Steps(15);
    EXPECT_EQ(called, 0);
    Steps(2);
    EXPECT_EQ(called, 1);
    Steps(20);
    EXPECT_EQ(called, 1);
}

TEST_F(AudioManagerTest, MissingSoundsOnlyWarn) {
    FakeSettings settings;
    AudioMixer& mixer = *Boot(&settings)->audioMixer();
    int called = 0;
    AudioManager::Play(&asset_, "No Such Sound", [&] { ++called; });
    AudioManager::Crossfade(nullptr, "Background", {}, 0.5f);
    AudioManager::StopAudio(&asset_, "No Such Sound");
    Steps(4);
    EXPECT_EQ(mixer.ActiveSources(), 0);
    EXPECT_EQ(called, 0);
    const auto warnings = Logged(Engine::LogType::Warning);
    // One warning from Play and one from StopAudio; the manager warns on each call, unlike the
    // sound bank with its single warning per key.
    EXPECT_EQ(
        std::count(warnings.begin(), warnings.end(), "(audioClipData == null) key: No Such Sound"),
        2);
    const auto errors = Logged(Engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "(audioAsset == null)"), 1);

    // With the debug switch off the console stays quiet.
    GameManager::Instance()->_isEnable_Debug = false;
    // The log keeps growing over the test, so the count before the call is what to compare with.
    const size_t before = Logged(Engine::LogType::Warning).size();
    AudioManager::Play(&asset_, "No Such Sound");
    EXPECT_EQ(Logged(Engine::LogType::Warning).size(), before);
}

TEST_F(AudioManagerTest, CrossfadeReplacesTheMusic) {
    FakeSettings settings;
    AudioMixer& mixer = *Boot(&settings)->audioMixer();
    AudioManager::Play(&asset_, "Background");
    Rms(mixer, 0.1);
    AudioManager::Crossfade(&asset_, "Background 1", {}, 0.5f);
    // 0.1 s longer than the crossfade, so the old music has faded out and its source is gone.
    Rms(mixer, 0.6);
    EXPECT_FALSE(mixer.IsClipPlaying(*asset_.GetAudioClip("Background")));
    EXPECT_TRUE(mixer.IsClipPlaying(*asset_.GetAudioClip("Background 1")));
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Music), 1);
    AudioManager::StopAudio(&asset_, "Background 1");
    EXPECT_EQ(mixer.ActiveSources(), 0);
}

TEST_F(AudioManagerTest, FocusLossSilencesAndFocusBringsItBack) {
    FakeSettings settings;
    AudioManager* audio = Boot(&settings);
    AudioMixer& mixer = *audio->audioMixer();
    runtime_->SetFocus(false);
    EXPECT_TRUE(audio->IsDisableAudio());
    EXPECT_TRUE(mixer.IsAllPaused());
    EXPECT_DOUBLE_EQ(mixer.GlobalVolume(), 0.0);
    runtime_->SetFocus(true);
    EXPECT_FALSE(audio->IsDisableAudio());
    EXPECT_FALSE(mixer.IsAllPaused());
    Rms(mixer, 0.75);
    EXPECT_NEAR(mixer.GlobalVolume(), 0.5, 0.01);  // fading back in over 1.5 s
    // 0.75 + 0.8 = 1.55 s, past the 1.5 s fade, so the volume is exactly 1.
    Rms(mixer, 0.8);
    EXPECT_DOUBLE_EQ(mixer.GlobalVolume(), 1.0);

    // With master off the focus changes leave the mixer alone.
    settings.values.IsEnable_MasterAudio = false;
    settings.master.Raise();
    runtime_->SetFocus(false);
    EXPECT_DOUBLE_EQ(mixer.GlobalVolume(), 1.0);
}

TEST_F(AudioManagerTest, WaitsForTheGameManagerAndRemovesDuplicates) {
    FakeSettings settings;
    AudioManager* audio = Boot(&settings, false);
    EXPECT_FALSE(audio->IsInitialized());
    runtime_->SetFocus(false);
    EXPECT_FALSE(audio->IsDisableAudio());  // before start-up focus changes nothing
    audio->LateStart();                     // the gameplay manager starts it
    EXPECT_TRUE(audio->IsInitialized());

    // The later manager gives way: Instance stays the first, and the duplicate's whole game object
    // is gone after one step.
    Engine::GameObject* second = Engine::GameObject::Create("AudioManager (1)");
    second->AddComponent<AudioManager>();
    Steps(1);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(Engine::GameObject::Find("AudioManager (1)"), nullptr);
}

TEST_F(AudioManagerTest, PlaysThroughTheDummyDeviceOrSilently) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        // A new runtime for each driver, because the device is opened when the manager starts.
        // Boot is not used, since it switches the device off.
        runtime_.reset();
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        log_.Clear();
        Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* audio = Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        Steps(1);
        ASSERT_NE(audio->audioOutput(), nullptr) << driver;
        const bool silent = std::string(driver) != "dummy";
        EXPECT_EQ(audio->audioOutput()->IsSilent(), silent) << driver;
        const auto warnings = Logged(Engine::LogType::Warning);
        EXPECT_EQ(warnings.size(), silent ? 1u : 0u) << driver;
        AudioManager::Play(&asset_, "Car Select");
        Steps(2);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Positional sounds: a pool that grows on demand and reuses sources once their sound ends.
TEST_F(AudioManagerTest, PositionalSoundsComeFromAPoolAndFadeWithDistance) {
    FakeSettings settings;
    AudioMixer& mixer = *Boot(&settings)->audioMixer();
    auto* pool = Engine::GameObject::Create("Audio3DManager")->AddComponent<Audio3DManager>();
    // Horn brings no distances of its own and takes the template's, so it is silent beyond 10.
    pool->_templateMaxDistance = 10.0f;
    auto* listener = Engine::GameObject::Create("Listener")->AddComponent<AudioListenerFollower>();
    Audio3DAsset sounds;
    sounds.Add("Horn", {.clip = Tone("horn", 0.3)});
    sounds.Add("Engine", {.clip = Tone("engine", 10.0),
                          .loop = true,
                          .changeMixerGroup = true,
                          .audioMixerGroup = AudioGroupId::Ambient,
                          .changeDistance = true,
                          .minDistance = 2.0f,
                          .maxDistance = 20.0f});
    sounds.Add("Silent", {});

    // Distances count from the listener at the origin: full loudness at 0.5, a quarter at 4 and
    // nothing at 11.
    struct Case {
        Vector3 at;
        float loudness;
    };
    for (const Case c :
         {Case{{0.5f, 0, 0}, 1.0f}, Case{{4, 0, 0}, 0.25f}, Case{{0, 11, 0}, 0.0f}}) {
        Audio3DSource* source = sounds.Play("Horn", c.at);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->Loudness(), c.loudness) << c.at.x << "," << c.at.y;
        // Given back each round, so the next sound takes the same source; the pool holds just two
        // further down.
        source->Release();
    }

    Engine::Transform* car = Engine::GameObject::Create("Car")->transform();
    car->SetPosition({6, 0, 0});
    Audio3DSource* engine = sounds.Play("Engine", car, {0, 1, 0});
    Audio3DSource* horn = sounds.Play("Horn", Vector3{1, 0, 0});
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(pool->Sources().size(), 2u);
    EXPECT_EQ(engine->Group(), AudioGroupId::Ambient);
    EXPECT_EQ(mixer.ActiveSources(AudioGroupId::Ambient), 1);
    car->SetPosition({2, 0, 0});
    listener->Follow(car);
    Steps(1);
    EXPECT_EQ(engine->transform()->position(), (Vector3{2, 1, 0}));
    // The listener moved to the car at (2, 0, 0) and the source sits 1 above it, inside the 2 that
    // Engine sets as its minimum.
    EXPECT_FLOAT_EQ(engine->Loudness(), 1.0f);  // within its own minimum distance

    Rms(mixer, 0.4);  // the horn ends; its source frees itself on the next frame
    Steps(1);
    EXPECT_TRUE(horn->IsFree());
    EXPECT_FALSE(horn->gameObject()->activeSelf());
    EXPECT_EQ(sounds.Play("Horn", Vector3{}), horn);  // reused, not a third source

    // Frees the sources still sounding too, the looped engine among them, and undoes what Engine
    // changed on its source.
    pool->Release();
    EXPECT_TRUE(engine->IsFree());
    EXPECT_FLOAT_EQ(engine->MaxDistance(), 10.0f);  // the template's distances are back
    EXPECT_EQ(engine->Group(), AudioGroupId::FX);
    EXPECT_EQ(mixer.ActiveSources(), 0);

    // Three ways to be refused, each returning null. The first two pick a free source and fail on
    // it, hence the Audio3DSource 0 in their warnings; the third fails when looking up the key.
    EXPECT_EQ(sounds.Play("Silent", Vector3{}), nullptr);
    EXPECT_EQ(sounds.Play("Horn", nullptr), nullptr);
    EXPECT_EQ(sounds.Play("Nothing", Vector3{}), nullptr);
    const auto warnings = Logged(Engine::LogType::Warning);
    for (const char* expected :
         {"Audio3DSource 0 : clip == null", "Audio3DSource 0 : followingTrans == null",
          "(audio3DClipData == null) key: Nothing"}) {
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), expected), 1) << expected;
    }
}

TEST_F(AudioManagerTest, ListenerFollowsUntilTheNodeGoes) {
    auto* listener = Engine::GameObject::Create("Listener")->AddComponent<AudioListenerFollower>();
    Engine::Transform* camera = Engine::GameObject::Create("Camera")->transform();
    camera->SetPosition({3, 4, 0});
    listener->Follow(camera);
    // Follow moves the listener right away; later moves of the camera arrive with the next step.
    EXPECT_EQ(AudioListenerFollower::ListenerPosition(), (Vector3{3, 4, 0}));
    camera->SetPosition({5, 4, 0});
    Steps(1);
    EXPECT_EQ(AudioListenerFollower::ListenerPosition(), (Vector3{5, 4, 0}));
    Engine::Object::Destroy(camera->gameObject());
    Steps(2);
    EXPECT_FALSE(listener->IsFollowing());
    // With its node gone the listener stays at the last position instead of jumping to the origin.
    EXPECT_EQ(AudioListenerFollower::ListenerPosition(), (Vector3{5, 4, 0}));
    listener->SetPositionForward({1, 1, 0}, {0, 1, 0});
    // The direction (0, 1, 0) points along y, a quarter turn from x, so the rotation about z is 90
    // degrees.
    EXPECT_FLOAT_EQ(listener->transform()->localEulerAngles().z, 90.0f);
    listener->ResetFollower();
    EXPECT_EQ(AudioListenerFollower::ListenerPosition(), Vector3::zero());
}

}  // namespace
