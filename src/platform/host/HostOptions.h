#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The command line the hosts share. Options they do not know (the game's own, such as
// "--level 3" or "--no-debug") are kept in order in `gameArguments`.
struct HostOptions {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::string dataDir;
    std::string screenshot;  // PNG of the last frame
    std::string dumpScene;   // JSON of the scene after the last frame
    std::string inputFile;   // timed input to replay
    int windowWidth = 540;
    int windowHeight = 960;
    bool help = false;
    std::vector<std::string> gameArguments;

    // Parses argv[1..]; on a malformed option returns nothing and says why in `error`.
    static std::optional<HostOptions> Parse(int argc, const char* const* argv, std::string& error);
    // The host options' part of the usage text.
    static std::string Usage();
};

}  // namespace Engine
