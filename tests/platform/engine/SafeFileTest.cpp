/*
 * Checks the atomic file writer, the bounded reader and private folder creation on a real POSIX
 * file system. Writing and folder creation return an optional error text, so a false result means
 * success. The fixture gives each test its own folder path and removes whatever is there before
 * and after, but does not create it. Tests that need the folder first make it themselves; the
 * others leave that to the writer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/SafeFile.h"

namespace {

class SafeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests running side by side out of each other's folder. An
        // id can come round again, so leftovers under the same path are cleared first.
        folder_ = std::filesystem::temp_directory_path() /
                  ("lotrix-safefile-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw when a file cannot be removed, so cleaning up
        // cannot fail a test.
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path folder_;
};

TEST_F(SafeFileTest, WritesCreatesFolderAndReplacesWithoutLeavingTemporaries) {
    const auto file = folder_ / "nested" / "GameCoreData.bin";
    ASSERT_FALSE(Engine::WriteFileAtomically(file, "first"));
    // The length is given because the text holds a zero byte: 6 + 1 + 5 = 12. Without it the
    // string would end after "second" and binary content would go untested.
    ASSERT_FALSE(Engine::WriteFileAtomically(file, std::string("second\0bytes", 12)));
    EXPECT_EQ(Engine::ReadWholeFile(file), std::string("second\0bytes", 12));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(file.parent_path())) {
        ++entries;
    }
    // The iterator lists dot files too, so a hidden temporary left beside the target would make
    // this 2.
    EXPECT_EQ(entries, 1);
}

TEST_F(SafeFileTest, FailedReplaceKeepsWhatWasThereAndSaysWhy) {
    // A folder standing where the file should go cannot be replaced by a rename.
    const auto file = folder_ / "SettingData.bin";
    // The inner folder makes the target non-empty and shows afterwards that its content was left
    // alone.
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
    // A regular file takes the place where the next write needs a folder.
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
    // The parent process is alive while the test runs and is not the writer itself, so its
    // temporary has to be taken for another writer's work in progress.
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

// A link planted in the data folder under a temporary name must not make a save write through
// it to a file elsewhere: temporary files are made new, under names no one can guess.
TEST_F(SafeFileTest, APlantedLinkUnderATemporaryNameIsNeverWrittenThrough) {
    std::filesystem::create_directories(folder_ / "data");
    const auto outside = folder_ / "outside.txt";
    std::ofstream(outside) << "keep me";
    const auto file = folder_ / "data" / "GameCoreData.bin";
    // Every name a writer of this process used to pick for its next writes.
    for (int n = 0; n < 256; ++n) {
        std::filesystem::create_symlink(
            outside,
            folder_ / "data" /
                (".GameCoreData.bin.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
    }
    for (int write = 0; write < 8; ++write) {
        ASSERT_FALSE(Engine::WriteFileAtomically(file, "save " + std::to_string(write)));
    }
    // Writing through any of the links would have changed this text.
    EXPECT_EQ(Engine::ReadWholeFile(outside), "keep me");
    EXPECT_EQ(Engine::ReadWholeFile(file), "save 7");
    // A planted link taken as the temporary and renamed into place would leave the save itself as
    // a link.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
}

TEST_F(SafeFileTest, FoldersItMakesArePrivateToThePlayerAndOldOnesKeepTheirMode) {
    std::filesystem::create_directories(folder_);
    ::chmod(folder_.c_str(), 0755);
    // Two folder levels are missing here, and both must come out private, not just the innermost.
    // The existing parent was set to 0755 explicitly, since its mode at creation depends on the
    // umask.
    ASSERT_FALSE(Engine::WriteFileAtomically(folder_ / "lotrix" / "saves" / "crash.log", "x"));
    ASSERT_FALSE(Engine::CreatePrivateFolder(folder_ / "other"));
    const auto mode = [](const std::filesystem::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        // Masks off the file type bits and leaves the permission and special bits.
        return info.st_mode & 07777;
    };
    EXPECT_EQ(mode(folder_ / "lotrix"), 0700u);
    EXPECT_EQ(mode(folder_ / "lotrix" / "saves"), 0700u);
    EXPECT_EQ(mode(folder_ / "other"), 0700u);
    EXPECT_EQ(mode(folder_), 0755u);
    EXPECT_TRUE(Engine::CreatePrivateFolder(folder_ / "lotrix" / "saves" / "crash.log"))
        << "a file in the folder's place is an error";
}

// Only a regular file is read, and only up to the caller's limit: a pipe would block the start
// for ever, a device would be read without end.
TEST_F(SafeFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    using Engine::ReadStatus;
    std::filesystem::create_directories(folder_ / "folder");
    // Ten bytes are exactly the limit passed below and still read; the eleven of the next file are
    // one too many.
    std::ofstream(folder_ / "small") << "0123456789";
    std::ofstream(folder_ / "large") << std::string(11, 'x');
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    // Both links are judged by what they point to: the one to a device is refused, the one to a
    // regular file is read.
    std::filesystem::create_symlink("/dev/zero", folder_ / "zero");
    std::filesystem::create_symlink(folder_ / "small", folder_ / "link");
    struct Case {
        const char* name;
        ReadStatus status;
    };
    for (const Case& c :
         {Case{"small", ReadStatus::Read}, Case{"link", ReadStatus::Read},
          Case{"absent", ReadStatus::Missing}, Case{"folder", ReadStatus::NotRegular},
          Case{"pipe", ReadStatus::NotRegular}, Case{"zero", ReadStatus::NotRegular},
          Case{"large", ReadStatus::TooLarge}}) {
        SCOPED_TRACE(c.name);
        const Engine::FileRead read = Engine::ReadRegularFile(folder_ / c.name, 10);
        EXPECT_EQ(read.status, c.status);
        // Each status other than Read comes with no bytes and an error text, a missing file
        // included, so a caller gets no partial content from a file that is too large.
        EXPECT_EQ(read.bytes, c.status == ReadStatus::Read ? "0123456789" : "");
        EXPECT_EQ(read.error.empty(), c.status == ReadStatus::Read) << read.error;
        // The simpler reader folds all these outcomes into a value or nothing.
        EXPECT_EQ(Engine::ReadWholeFile(folder_ / c.name, 10).has_value(),
                  c.status == ReadStatus::Read);
    }
}

TEST_F(SafeFileTest, AFileThatCannotBeOpenedIsAFailedReadNotAMissingOne) {
    // The mode set below would not stop root from opening the file, so the failure could not be
    // produced.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads files whatever their mode";
    }
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "locked") << "progress";
    ::chmod((folder_ / "locked").c_str(), 0);
    // The limit is well above the 8 bytes written, which leaves the file's mode as the reason for
    // the failure.
    const Engine::FileRead read = Engine::ReadRegularFile(folder_ / "locked", 100);
    EXPECT_EQ(read.status, Engine::ReadStatus::Failed);
    // The first letter is left out so that either case of the system's message matches.
    EXPECT_NE(read.error.find("ermission"), std::string::npos) << read.error;
}

}  // namespace
