// Timed input scripts: what a line means, which lines are refused, and when events fire.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/host/InputScript.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/input/Input.h"

namespace {

using Engine::InputScript;
using Engine::PointerEvent;
using Engine::ScriptEvent;

TEST(InputScriptTest, ReadsEveryActionSkippingBlankLinesAndComments) {
    std::string error;
    auto script = InputScript::Parse(
        "# a level played by hand\n"
        "\n"
        "at 2.0 key Escape\n"
        "   at 0.5 tap 540 960\n"
        "at 1.0 drag 100 200 300 400 0.25\n"
        "at 3 screenshot out/shot.png\n"
        "at 3 dump out/scene.json\r\n",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), 5u);
    const auto& e = script->events;
    EXPECT_EQ(e[0].kind, ScriptEvent::Kind::Tap);  // sorted by time
    EXPECT_DOUBLE_EQ(e[0].at, 0.5);
    EXPECT_EQ(e[0].from, (Engine::Vector2{540, 960}));
    EXPECT_EQ(e[0].line, 4);
    EXPECT_EQ(e[1].kind, ScriptEvent::Kind::Drag);
    EXPECT_EQ(e[1].to, (Engine::Vector2{300, 400}));
    EXPECT_DOUBLE_EQ(e[1].seconds, 0.25);
    EXPECT_EQ(e[2].argument, "Escape");
    EXPECT_EQ(e[3].argument, "out/shot.png");
    EXPECT_EQ(e[4].kind, ScriptEvent::Kind::Dump);
}

TEST(InputScriptTest, MalformedLinesAreErrorsThatNameTheLine) {
    const char* cases[] = {
        "tap 1 2",                 // no time
        "at soon tap 1 2",         // time not a number
        "at -1 tap 1 2",           // negative time
        "at 1 tap 1",              // missing y
        "at 1 tap 1 2 3",          // extra words
        "at 1 drag 1 2 3 4",       // missing seconds
        "at 1 drag 1 2 3 4 -0.5",  // negative seconds
        "at 1 key",                // missing key
        "at 1 screenshot",         // missing file
        "at 1 swipe 1 2 3 4",      // unknown action
        "at 1 tap 1e400 2",        // not a finite number
        "at 1 key NoSuchKey",      // a key no keyboard has: it would press nothing
    };
    for (const char* bad : cases) {
        std::string error;
        const std::string text = std::string("# header\nat 0 tap 1 1\n") + bad + "\n";
        EXPECT_FALSE(InputScript::Parse(text, error)) << bad;
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    }
}

TEST(InputScriptTest, KeysAreNamedAsTheWindowNamesThem) {
    std::string error;
    auto script = InputScript::Parse("at 0 key escape\nat 0 key z\nat 0 key left\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events[0].argument, "Escape");
    EXPECT_EQ(script->events[1].argument, "Z");
    EXPECT_EQ(script->events[2].argument, "Left");
}

// A script is a regular file: a folder or a pipe given as one is an error, not an empty script
// (a pipe would block the start).
TEST(InputScriptTest, OnlyARegularFileLoadsAsAScript) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("lotrix-script-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "dir");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::ofstream(folder / "ok.input") << "at 0 tap 1 1\n";
    for (const char* name : {"dir", "pipe", "absent"}) {
        std::string error;
        EXPECT_FALSE(InputScript::Load(folder / name, error)) << name;
        EXPECT_NE(error.find("cannot read the input file"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(InputScript::Load(folder / "ok.input", error)) << error;
    std::filesystem::remove_all(folder);
}

TEST(InputScriptTest, PlayerPressesReleasesAndDragsFrameByFrame) {
    Engine::Input::Reset();
    std::string error;
    auto script =
        InputScript::Parse("at 0.5 tap 10 20\nat 1.0 drag 0 0 100 0 0.1\nat 1.0 key Z\n", error);
    ASSERT_TRUE(script);
    Engine::InputScriptPlayer player(std::move(*script));
    const double step = 1.0 / 60.0;
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 80; ++frame) {
        player.Advance(frame * step);
        Engine::Input::BeginFrame();
        for (const PointerEvent& e : Engine::Input::pointerEvents()) {
            if (e.kind != PointerEvent::Kind::Move) {
                seen.push_back((e.kind == PointerEvent::Kind::Down ? "down " : "up ") +
                               std::to_string(frame) + " " +
                               std::to_string(static_cast<int>(e.position.x)));
            }
        }
        if (Engine::Input::GetKeyDown("Z")) {
            seen.push_back("Z " + std::to_string(frame));
        }
    }
    // The tap at 0.5 s lands in frame 30 and lets go in 31; the 0.1 s drag spans six frames.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 30 10", "up 31 10", "down 60 0", "Z 60",
                                              "up 66 100"}));
    EXPECT_TRUE(player.finished());
    EXPECT_DOUBLE_EQ(player.endTime(), 1.1);
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));
}

}  // namespace
