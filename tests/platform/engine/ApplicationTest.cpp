/*
 * Exercises the engine's process-wide services: stored preferences, link opening, the data folder,
 * quality, audio and screen settings, and the low-memory signal. The preference tests put a file,
 * or nothing, into a temporary folder and then build a Runtime on that folder, which loads the
 * preferences. Much of the state involved is static, so the tests put back openers, paths,
 * settings and environment variables before they end. Calls that can fail return an optional
 * error, so EXPECT_FALSE on a save or an opened link means that it succeeded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Probe.h"
#include "TempFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsideFiles.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Screen.h"

namespace {

using EngineTest::kFrame;

class PlayerPrefsTest : public ::testing::Test {
  protected:
    // Clears the static data path so that a later test does not inherit this fixture's folder. The
    // body runs before folder_ is destroyed, since members go after the destructor body.
    ~PlayerPrefsTest() override { Engine::Application::SetPersistentDataPath({}); }
    std::filesystem::path PrefsFile() const { return folder_.path / "prefs.json"; }
    EngineTest::TempFolder folder_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAQuitAndAreReadBackAtTheNextStart) {
    {
        // The inner scope ends this runtime before the next one is built, because a second Runtime
        // throws while one is alive.
        Engine::Runtime runtime({.dataFolder = folder_.path});
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("ABTest_BGM", 7), 7);
        Engine::PlayerPrefs::SetInt("ABTest_BGM", 2);
        Engine::PlayerPrefs::SetInt("Pack_1", -5);
        Engine::PlayerPrefs::SetInt("Gone", 1);
        Engine::PlayerPrefs::DeleteKey("Gone");
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Gone"));
        EXPECT_FALSE(std::filesystem::exists(PrefsFile()));  // nothing written before a save
        // Save is not called here, so the values read back below must have been written by the
        // quit or by the end of the runtime.
        Engine::Application::Quit();
        runtime.Step(kFrame);
        EXPECT_TRUE(runtime.hasQuit());
    }
    Engine::Runtime again({.dataFolder = folder_.path});
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ABTest_BGM"), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Pack_1"), -5);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Gone"));
    Engine::PlayerPrefs::DeleteAll();
    // An emptied store is still written out, as an empty object, so the old keys do not come back
    // from the file at the next start.
    EXPECT_FALSE(Engine::PlayerPrefs::Save());
    EXPECT_EQ(Engine::ReadWholeFile(PrefsFile()), "{}\n");
}

TEST_F(PlayerPrefsTest, BrokenFileIsMovedAsideNotLost) {
    struct Case {
        const char* text;
    };
    // Each text is broken in its own way: cut-off JSON, an array instead of an object, a string, a
    // fraction, and two integers too large for an int. 99999999999 still fits in 64 signed bits,
    // while 18446744073709551615 is 2^64 - 1, fits only an unsigned type and would become -1 if it
    // were simply narrowed.
    for (const Case& c : {Case{"{\"Pack_1\": 3"}, Case{"[1, 2]"}, Case{"{\"Pack_1\": \"three\"}"},
                          Case{"{\"Pack_1\": 1.5}"}, Case{"{\"Pack_1\": 99999999999}"},
                          Case{"{\"Pack_1\": 18446744073709551615}"}}) {
        // Starting each case without old files is what makes exactly one copy the right count
        // below. The folder itself goes too, and the write that follows must still succeed.
        std::filesystem::remove_all(folder_.path);
        ASSERT_FALSE(Engine::WriteFileAtomically(PrefsFile(), c.text));
        // The capture exists before the runtime, so an error logged while the preferences load is
        // not missed.
        EngineTest::LogCapture log;
        Engine::Runtime runtime({.dataFolder = folder_.path});
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Pack_1")) << c.text;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "unreadable")) << c.text;
        const auto copies = Engine::AsideFiles::CopiesOf(PrefsFile());
        // A wrong count must stop the test here, because the next line reads copies[0].
        ASSERT_EQ(copies.size(), 1u) << c.text;
        EXPECT_EQ(Engine::ReadWholeFile(copies[0]), c.text);
        EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    }
}

// Broken files kept aside do not pile up: the newest few stay, as for the saves.
TEST_F(PlayerPrefsTest, OnlyTheNewestBrokenFilesAreKept) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_FALSE(Engine::WriteFileAtomically(PrefsFile(), "oops " + std::to_string(i)));
        EngineTest::LogCapture log;
        Engine::Runtime runtime({.dataFolder = folder_.path});
    }
    std::vector<std::string> kept;
    for (const auto& copy : Engine::AsideFiles::CopiesOf(PrefsFile())) {
        kept.push_back(Engine::ReadWholeFile(copy).value_or("<unreadable>"));
    }
    // Five broken files leave three copies, those of rounds 2, 3 and 4. The comparison also fixes
    // the order in which CopiesOf lists them, oldest first.
    EXPECT_EQ(kept, (std::vector<std::string>{"oops 2", "oops 3", "oops 4"}));
}

// A preference file that cannot be read is no broken one: it stays where it is, untouched by
// later saves, and the game runs on empty preferences.
TEST_F(PlayerPrefsTest, AFileOutOfReachIsLeftAloneAndNotWrittenOver) {
    // A directory takes the file's place, so the path exists but cannot be read as a file. The
    // folder inside it shows later that nothing was replaced or emptied.
    std::filesystem::create_directories(PrefsFile() / "inside");
    EngineTest::LogCapture log;
    Engine::Runtime runtime({.dataFolder = folder_.path});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cannot read the preferences"));
    Engine::PlayerPrefs::SetInt("Pack_1", 4);
    // The save reports an error, but the value stays in memory: the last save of this test writes
    // the 4 that was set here.
    EXPECT_TRUE(Engine::PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::is_directory(PrefsFile() / "inside"));
    EXPECT_TRUE(Engine::AsideFiles::CopiesOf(PrefsFile()).empty());
    std::filesystem::remove_all(PrefsFile());
    EXPECT_FALSE(Engine::PlayerPrefs::Save()) << "once it is gone, saving resumes";
    EXPECT_EQ(Engine::ReadWholeFile(PrefsFile()), "{\n  \"Pack_1\": 4\n}\n");
}

TEST(ApplicationTest, OnlyWebMailAndStoreLinksAreOpened) {
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpener([&](const std::string& url) -> Engine::UrlError {
        opened.push_back(url);
        return std::nullopt;
    });
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched without regard to case. Refused are other schemes, text with a leading
    // dash that a launcher could take for an option, the empty string, and web links holding a
    // line break or a space.
    for (const Case& c :
         {Case{"https://play.example.com/store/apps/details?id=x", true},
          Case{"HTTP://example.com", true},
          Case{"mailto:feedback@example.com?subject=Feedback", true},
          Case{"market://details?id=com.lotrix.parking", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"--help", false}, Case{"", false},
          Case{"https://example.com/\nrm -rf", false}, Case{"https://exa mple.com", false}}) {
        const Engine::UrlError error = Engine::Application::OpenURL(c.url);
        EXPECT_EQ(!error.has_value(), c.accepted) << c.url;
    }
    // Four of the ten links are accepted, so a count of four shows that no refused link got as far
    // as the opener.
    EXPECT_EQ(opened.size(), 4u);
    // The opener holds a reference to the local vector and must be removed before that vector goes
    // out of scope.
    Engine::Application::SetUrlOpener(nullptr);
}

// The real opener is started without a shell: a stand-in xdg-open on PATH sees the link as its
// one argument, quotes and all.
TEST(ApplicationTest, DesktopOpenerGetsTheLinkAsOneArgument) {
    EngineTest::TempFolder folder;
    const auto script = folder.path / "xdg-open";
    const auto record = folder.path / "args.txt";
    {
        // The script writes its argument count and then each argument, all followed by a bar, so
        // one intact link gives "1|link|". The scope closes the stream first, because a script
        // still open for writing may be incomplete or refuse to start.
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // The text is copied because a later setenv can invalidate the pointer that getenv returned.
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    ::setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);

    // A shell would act on or alter the ampersand, dollar signs and quotes, so the link arrives
    // unchanged only if none parses it.
    const std::string url = "https://example.com/a?b=1&c='$(touch${IFS}x)'\"";
    EXPECT_FALSE(Engine::Application::OpenURL(url));
    std::optional<std::string> seen;
    // The script may still be running when OpenURL returns, so the record is polled for up to 200
    // times 10 ms, about two seconds. An empty record counts as not ready, since the redirection
    // creates the file before printf fills it.
    for (int i = 0; i < 200 && (!seen || seen->empty()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = Engine::ReadWholeFile(record);
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(seen, "1|" + url + "|");

    ::setenv("PATH", folder.path.string().c_str(), 1);
    // PATH now names only this folder, so once the script is removed no xdg-open can be found.
    std::filesystem::remove(script);
    const Engine::UrlError missing = Engine::Application::OpenURL("https://example.com");
    ::setenv("PATH", savedPath.c_str(), 1);
    // PATH is restored before this line because a failed ASSERT leaves the test at once and skips
    // whatever follows.
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("xdg-open"), std::string::npos);
}

TEST(ApplicationTest, DataFolderComesFromTheCommandLineOrTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(Engine::Application::persistentDataPath(), "/tmp/xdg-here/lotrix");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is passed over and the folder under HOME is used instead.
    EXPECT_EQ(Engine::Application::DefaultDataPath(),
              std::filesystem::path(std::getenv("HOME")) / ".local/share/lotrix");

    const char* argv[] = {"lotrix", "--windowed", "--data-dir", "/tmp/lotrix-run"};
    // An option that does not concern the data folder, here --windowed, is stepped over and does
    // not make the call fail.
    EXPECT_TRUE(Engine::Application::ApplyCommandLine(4, argv));
    EXPECT_EQ(Engine::Application::persistentDataPath(), "/tmp/lotrix-run");
    const char* joined[] = {"lotrix", "--data-dir=/tmp/other"};
    EXPECT_TRUE(Engine::Application::ApplyCommandLine(2, joined));
    EXPECT_EQ(Engine::Application::persistentDataPath(), "/tmp/other");
    EngineTest::LogCapture log;
    const char* dangling[] = {"lotrix", "--data-dir"};
    // An option without its value makes the call fail and leaves the folder set earlier in force.
    EXPECT_FALSE(Engine::Application::ApplyCommandLine(2, dangling));
    EXPECT_EQ(Engine::Application::persistentDataPath(), "/tmp/other");

    Engine::Application::SetPersistentDataPath({});
    // A variable that was not set before is unset again, not left behind as an empty string.
    if (oldXdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_FALSE(Engine::Application::identifier().empty());
    EXPECT_FALSE(Engine::Application::version().empty());
}

TEST(EngineSettingsTest, SettingsKeepTheirValuesInRangeAndTellListeners) {
    int qualityChanges = 0;
    // The token has to be kept in a variable, because the handler is removed as soon as its token
    // is destroyed.
    Engine::Subscription quality =
        Engine::QualitySettings::changed().Subscribe([&] { ++qualityChanges; });
    Engine::QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(),
              static_cast<int>(Engine::QualitySettings::names().size()) - 1);
    Engine::QualitySettings::SetAntiAliasing(5);
    EXPECT_EQ(Engine::QualitySettings::antiAliasing(), 4);
    Engine::QualitySettings::SetShadows(Engine::ShadowQuality::Disable);
    // Each of the three setters raises the event once, including the two whose value was adjusted.
    // The count is checked before ResetToDefaults, so it does not depend on what that raises.
    EXPECT_EQ(qualityChanges, 3);
    Engine::QualitySettings::ResetToDefaults();

    std::vector<Engine::AudioConfiguration> applied;
    Engine::Subscription audio = Engine::AudioSettings::configurationChanged().Subscribe(
        [&](const Engine::AudioConfiguration& c) { applied.push_back(c); });
    Engine::AudioConfiguration config{44100, 512, Engine::AudioSpeakerMode::Mono};
    EXPECT_TRUE(Engine::AudioSettings::Reset(config));
    // A zero in the first field is refused: the mono configuration stays in force and the listener
    // is not called a second time.
    EXPECT_FALSE(Engine::AudioSettings::Reset({0, 512, Engine::AudioSpeakerMode::Stereo}));
    EXPECT_EQ(Engine::AudioSettings::GetConfiguration(), config);
    EXPECT_EQ(applied.size(), 1u);
    Engine::AudioSettings::ResetToDefaults();

    Engine::Screen::SetResolution(1080, 1920, true);
    // A zero width rejects the whole call, so the full-screen flag also keeps its earlier value
    // although false is passed.
    Engine::Screen::SetResolution(0, 100, false);
    EXPECT_EQ(Engine::Screen::width(), 1080);
    EXPECT_TRUE(Engine::Screen::fullScreen());
    Engine::Screen::ResetToDefaults();
}

TEST(ApplicationTest, LowMemoryReachesItsListeners) {
    Engine::RuntimeOptions options;
    options.loadPreferences = false;
    Engine::Runtime runtime(options);
    int calls = 0;
    Engine::Subscription token = Engine::Application::lowMemory().Subscribe([&] { ++calls; });
    runtime.SignalLowMemory();
    EXPECT_EQ(calls, 1);
}

}  // namespace
