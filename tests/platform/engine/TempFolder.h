/*
 * Gives a running test its own directory under the system's temporary folder, creating it empty
 * and deleting it when the object goes out of scope.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace EngineTest {

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        // This is null outside a running test, so build the object only inside one. The name
        // depends on process and test alone, so two alive in one test would share a folder.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("lotrix-engine-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                "-" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code a failed removal does not throw out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace EngineTest
