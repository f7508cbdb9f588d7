#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/SafeFile.h"

namespace {

class SafeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("lotrix-safefile-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path folder_;
};

TEST_F(SafeFileTest, WritesCreatesFolderAndReplacesWithoutLeavingTemporaries) {
    const auto file = folder_ / "nested" / "GameCoreData.bin";
    ASSERT_FALSE(Engine::WriteFileAtomically(file, "first"));
    ASSERT_FALSE(Engine::WriteFileAtomically(file, std::string("second\0bytes", 12)));
    EXPECT_EQ(Engine::ReadWholeFile(file), std::string("second\0bytes", 12));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(file.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(SafeFileTest, FailedReplaceKeepsWhatWasThereAndSaysWhy) {
    // A folder standing where the file should go cannot be replaced by a rename.
    const auto file = folder_ / "SettingData.bin";
    std::filesystem::create_directories(file / "kept");
    auto error = Engine::WriteFileAtomically(file, "new");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("cannot replace"), std::string::npos) << *error;
    EXPECT_TRUE(std::filesystem::is_directory(file / "kept"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "the temporary file must be removed";
}

TEST_F(SafeFileTest, UncreatableFolderIsReported) {
    std::filesystem::create_directories(folder_);
    ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "plain", "x"));
    auto error = Engine::WriteFileAtomically(folder_ / "plain" / "GameCoreData.bin", "y");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("cannot create folder"), std::string::npos) << *error;
}

TEST_F(SafeFileTest, LeftoversOfAKilledWriterGoAtTheNextWriteButALiveWritersStay) {
    std::filesystem::create_directories(folder_);
    const auto file = folder_ / "GameCoreData.bin";
    // No process has the largest pid the kernel could hand out; this one is alive.
    const auto dead = folder_ / ".GameCoreData.bin.tmp-4194304-0";
    const auto live = folder_ / (".GameCoreData.bin.tmp-" + std::to_string(::getppid()) + "-0");
    const auto other = folder_ / ".SettingData.bin.tmp-4194304-0";
    for (const auto& leftover : {dead, live, other}) {
        ASSERT_FALSE(Engine::WriteFileAtomically(leftover, "torn"));
    }
    ASSERT_FALSE(Engine::WriteFileAtomically(file, "whole"));
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other)) << "another file's leftovers wait for its writes";
}

TEST_F(SafeFileTest, MissingFileReadsAsNothing) {
    EXPECT_FALSE(Engine::ReadWholeFile(folder_ / "absent.bin"));
}

}  // namespace
