#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One level file's text fed through everything the game and the level tools do with it: the
// level reader (and its board check), the writer back to text, and the solver with a state
// budget, whose answer is held to the plain search's. Shared by the randomised test and the
// libFuzzer entry point.
namespace LevelFileFuzz {

// How far inputs got, so a run can show that the damage reached every stage.
struct Outcomes {
    long refused = 0;    // the reader said what was wrong
    long levels = 0;     // read as a level
    long solved = 0;     // the solver found a way out within the budget
    long noWayOut = 0;   // the solver showed there is none
    long exhausted = 0;  // the solver gave up at the budget
};

// The most boards one solve of a fuzzed level may touch.
inline constexpr std::size_t kStateBudget = 2000;
// Solves that touch at most this many boards are held to the plain search as well.
inline constexpr std::size_t kComparedStates = 300;

// Runs one input; false when the reader, the writer or the solver broke one of its promises.
bool RunOne(const std::uint8_t* data, std::size_t size, Outcomes* outcomes = nullptr);

// Sound level files to mutate: small and large boards, one with no way out, a tutorial.
std::vector<std::string> Seeds();

}  // namespace LevelFileFuzz
