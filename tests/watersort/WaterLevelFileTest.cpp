/*
 * Checks that a level survives being written and read back, that bad level text is refused, and
 * that a stored solution is judged by replaying it. ReadWaterLevel returns no level on failure and
 * puts the reason, led by the file name it was given, into the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/watersort/WaterLevelFile.h"

namespace {

using namespace WaterSort;

TEST(WaterLevelFileTest, WrittenLevelReadsBack) {
    WaterLevel level;
    level.name = "Level (4)";
    level.index = 3;
    level.colours = 2;
    // Five tubes with extraTube set: the last one is held back, so StartingTubes gives four.
    level.tubes = {{0, 1, 1, 0}, {1, 0, 0, 1}, {}, {}, {}};
    level.extraTube = true;
    level.isTutLevel = true;
    level.tutName = "WaterTut_4";
    level.tutFrom = 0;
    level.tutTo = 2;
    level.minPours = 6;
    // These two pours do not sort the tubes. Reading keeps the solution as it stands and leaves
    // judging it to SolutionWins.
    level.solution = {{0, 2}, {1, 3}};
    std::string error;
    const std::optional<WaterLevel> back = ReadWaterLevel(WaterLevelText(level), "x", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->tubes, level.tubes);
    EXPECT_EQ(back->StartingTubes().size(), 4u);
    EXPECT_EQ(back->minPours, level.minPours);
    EXPECT_EQ(back->solution, level.solution);
    EXPECT_EQ(back->tutName, level.tutName);
    EXPECT_EQ(back->tutTo, 2);
}

TEST(WaterLevelFileTest, BadLevelsAreRefusedNamingTheFile) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The x in some raw strings is needed where the text itself holds a bracket followed by a
    // quote, as in "Level (9)".
    const std::vector<Case> cases = {
        {R"({"capacity": 5, "tubes": [[0]]})", "Level (9).json: capacity 5 is not the tubes' 4"},
        {R"({"tubes": [[0, 99]]})", "Level (9).json: tube 0: colour 99 is not in the colour table"},
        {R"({"tubes": [[0], [0, 0, 0, 0, 0]]})",
         "Level (9).json: tube 1 holds 5 layers, more than 4"},
        {R"({"tubes": []})", "Level (9).json: no tubes"},
        {R"x({"name": "Level (9)")x", "Level (9).json: not a water-sort level"},
        {R"x({"tubes": [[0], []], "isTutLevel": true, "tutFrom": 0, "tutTo": 7})x",
         "Level (9).json: the tutorial hand points at a tube"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ReadWaterLevel(c.text, "Level (9).json", error));
        // Finding the message at position 0 makes this a test of the beginning, so the error may
        // go on with further detail.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(WaterLevelFileTest, SolutionMustWinWithLegalPours) {
    WaterLevel level;
    // Capacity 2 keeps the solution short and shows that the replay goes by the level's own
    // capacity.
    level.capacity = 2;
    level.tubes = {{0, 1}, {1, 0}, {}, {}};
    // The tubes go from [0,1] [1,0] [] [] to [0] [1] [1] [0] after two pours, and the last two
    // join the pairs into [1,1] and [0,0].
    EXPECT_TRUE(SolutionWins(level, {{0, 2}, {1, 3}, {0, 3}, {1, 2}}));
    EXPECT_FALSE(SolutionWins(level, {{0, 2}, {1, 3}}));          // not finished
    EXPECT_FALSE(SolutionWins(level, {{0, 1}, {1, 3}, {0, 3}}));  // 0 onto 1: colours differ
    EXPECT_FALSE(SolutionWins(level, {{0, 9}}));                  // no such tube
}

}  // namespace
