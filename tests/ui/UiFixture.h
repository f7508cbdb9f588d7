#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TempFolder.h"  // the engine tests' helper
#include "platform/input/Input.h"

namespace UiTest {

// A fresh runtime in a temporary data folder, with the pointer state cleared, stepped at 60 Hz.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        Engine::Input::Reset();
        Engine::FrameDemand::Reset();
        runtime.emplace(Engine::RuntimeOptions{folder.path, false, false});
        runtime->SetInputHook([] { Engine::Input::BeginFrame(); });
    }
    ~UiFixture() override {
        runtime.reset();
        Engine::Input::Reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(1.0f / 60.0f);
        }
    }

    EngineTest::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
};

}  // namespace UiTest
