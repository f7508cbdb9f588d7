// Headless runs through RunHost: frames, screenshots, dumps and a bad input script.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/TempFolder.h"
#include "platform/host/HostOptions.h"
#include "platform/host/RunHost.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace {

// Builds small scenes in a fresh runtime, has RunHost play a fixed number of frames with no
// window, and checks the exit code against the frame counter and the files left behind. The
// temporary folder is handed to the runtime and also holds the input scripts and the output. A run
// returns 0 on success, 1 when the screenshot cannot be written and 2 when the input script cannot
// be used.
class HeadlessRunTest : public ::testing::Test {
  protected:
    HeadlessRunTest() : runtime(Engine::RuntimeOptions{folder.path, false, false}) {}
    // Must stay above runtime: members are built in declaration order, so the path exists when the
    // runtime's options take it, and the folder outlives the runtime at teardown.
    EngineTest::TempFolder folder;
    Engine::Runtime runtime;
};

TEST_F(HeadlessRunTest, WritesTheLastFrameAndTheSceneInReferenceUnits) {
    auto* canvas = Engine::UI::WidgetFactory::CreateCanvas("HUD");
    auto* moves = Engine::UI::WidgetFactory::CreateText(canvas->transform(), "Move_TMP", "Moves 3",
                                                        {300, 80});
    moves->GetComponent<Engine::UI::RectTransform>()->Place({0, 1}, {40, -60}, {300, 80});
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    // Half the view height: 19.2 world units from top to bottom, or 1920 reference units at 100
    // each.
    camera->AddComponent<Engine::Camera>()->orthographicSize = 9.6f;
    Engine::GameObject* car = Engine::GameObject::Create("Car");
    car->transform()->SetPosition({1, 2, 0});
    car->AddComponent<Engine::SpriteRenderer>("player_car")->size = {2, 1};

    Engine::HostOptions options;
    options.headless = true;
    options.frames = 5;
    // The test does not make the shots folder, so the run has to create it.
    options.screenshot = (folder.path / "shots" / "last.png").string();
    options.dumpScene = (folder.path / "scene.json").string();
    ASSERT_EQ(Engine::RunHost(options, runtime), 0);
    EXPECT_EQ(runtime.frameCount(), 5);

    const auto png = Engine::ReadWholeFile(options.screenshot);
    ASSERT_TRUE(png);
    // A PNG file starts with the byte 0x89, so the letters sit at offsets 1 to 3.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    const auto text = Engine::ReadWholeFile(options.dumpScene);
    ASSERT_TRUE(text);
    const auto dump = nlohmann::json::parse(*text);
    const auto find = [&](const std::string& path) {
        for (const auto& o : dump["objects"]) {
            if (o["path"] == path) {
                return o;
            }
        }
        return nlohmann::json();
    };
    const auto label = find("HUD/Move_TMP");
    ASSERT_FALSE(label.is_null());
    EXPECT_EQ(label["text"], "Moves 3");
    EXPECT_EQ(label["active"], true);
    EXPECT_EQ(label["components"], nlohmann::json({"RectTransform", "Text"}));
    // Offsets from the top-left anchor point up, but the dump counts y down from the top, so -60
    // becomes 60.
    EXPECT_EQ(label["rect"], nlohmann::json({40, 60, 300, 80}));
    // 100 reference units per world unit: the car's centre (1, 2) is at (640, 760).
    EXPECT_EQ(find("Car")["rect"], nlohmann::json({540, 710, 200, 100}));
    EXPECT_FALSE(find("Main Camera").contains("rect"));
}

TEST_F(HeadlessRunTest, ABadInputScriptStopsTheRunBeforeAnyFrame) {
    const auto script = folder.path / "input.txt";
    std::ofstream(script) << "at 0.1 tap 10 10\nat 0.2 tap ten 10\n";
    Engine::HostOptions options;
    options.headless = true;
    options.frames = 10;
    options.inputFile = script.string();
    // The valid first line does not help: one bad line refuses the whole script, so not even its
    // tap is played.
    EXPECT_EQ(Engine::RunHost(options, runtime), 2);
    EXPECT_EQ(runtime.frameCount(), 0);

    options.inputFile = (folder.path / "missing.txt").string();
    EXPECT_EQ(Engine::RunHost(options, runtime), 2);
}

TEST_F(HeadlessRunTest, AnUnwritableScreenshotFailsTheRun) {
    std::ofstream(folder.path / "file") << "x";
    Engine::HostOptions options;
    options.headless = true;
    options.frames = 1;
    options.screenshot = (folder.path / "file" / "shot.png").string();  // a file as a folder
    EXPECT_EQ(Engine::RunHost(options, runtime), 1);
}

}  // namespace
