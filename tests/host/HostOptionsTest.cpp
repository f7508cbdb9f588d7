// The command line both hosts share.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/HostOptions.h"

namespace {

using Engine::HostOptions;

// Feeds argument lists to HostOptions::Parse and checks the fields it fills, the defaults it
// leaves and the reason it gives on refusal. The helper puts a program name in front, as in a real
// argv, so the tests list only the options themselves. It takes the list by value, which leaves
// the caller's list unchanged.
std::optional<HostOptions> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "lotrix");
    return HostOptions::Parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(HostOptionsTest, ReadsEveryHostOptionAndPassesTheGameOnesThrough) {
    std::string error;
    auto options = Parse({"--headless", "--frames", "120", "--level", "3", "--data-dir=/tmp/d",
                          "--screenshot", "a.png", "--dump-scene", "s.json", "--input", "in.txt",
                          "--window", "1080x1920", "--no-debug"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->screenshot, "a.png");
    EXPECT_EQ(options->dumpScene, "s.json");
    EXPECT_EQ(options->inputFile, "in.txt");
    EXPECT_EQ(options->windowWidth, 1080);
    EXPECT_EQ(options->windowHeight, 1920);
    // Words the host does not know are kept in their order, including the 3 that follows --level.
    EXPECT_EQ(options->gameArguments, (std::vector<std::string>{"--level", "3", "--no-debug"}));

    auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_FALSE(defaults->frames);
    EXPECT_EQ(defaults->windowWidth, 540);
    EXPECT_EQ(defaults->windowHeight, 960);
}

TEST(HostOptionsTest, MalformedOptionsAreRefusedWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // A number must be whole to its last character, so 12x fails, and 0x960 is a window of zero
    // width.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"}, {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-5"}, "whole number"},     {{"--frames", "12x"}, "whole number"},
        {{"--window", "540"}, "540x960"},         {{"--window", "0x960"}, "540x960"},
        {{"--screenshot", ""}, "needs a file"},   {{"--input"}, "--input needs a value"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
