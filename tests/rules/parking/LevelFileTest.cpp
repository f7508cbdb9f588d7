/*
 * Checks that a level survives being written to text and read back, and that damaged text is
 * refused with an exact message. Both tests start from TutorialLevel, a small solved board. The
 * rejection test alters one spot of its text per case, so each message can be traced to a single
 * fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../../tools/lotrix-levels/LevelFile.h"
#include "BoardFixtures.h"
#include "rules/parking/ParkingSolver.h"

namespace {

using namespace LotrixTest;
namespace LevelFile = Gameplays::Lotrix::LevelFile;

LevelFile::Level TutorialLevel() {
    LevelFile::Level level;
    level.name = "Level (1)";
    // Three slides solve this board: car 2 moves right to free (3, 5), car 1 drops to rows 3 to 5,
    // and the player's car drives out along row 2.
    level.map = Board(6, 6, {H(0, 2), V(3, 1, 3), H(3, 5, 2)});
    // The solution has to come first, since the best move count, the star limits and the pointers
    // are derived from it. Three moves give star limits of 5 and 8.
    level.preMapSolution = Gameplays::Lotrix::FindSolutionBFS(level.map);
    level.bestMove = level.preMapSolution->MoveCount;
    level.star1 = level.bestMove + 2;
    level.star2 = level.bestMove + 5;
    level.isTutLevel = true;
    level.tutPointers = LevelFile::TutPointersFor(*level.preMapSolution);
    LevelFile::SetDefaultLayout(level);
    level.grade = {3, 0, 40};
    return level;
}

TEST(LevelFileTest, RoundTripKeepsBoardSolutionAndPointers) {
    const LevelFile::Level level = TutorialLevel();
    ASSERT_EQ(level.bestMove, 3);
    std::string error;
    const auto read = LevelFile::LevelFromText(LevelFile::LevelToText(level), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name, level.name);
    EXPECT_TRUE(read->map.Equals(level.map));
    EXPECT_EQ(read->bestMove, 3);
    EXPECT_EQ(read->tutPointers, level.tutPointers);
    ASSERT_EQ(read->tutPointers.size(), 3u);
    // Car 2 goes from column 3, row 5 to column 4, row 5.
    EXPECT_EQ(read->tutPointers[0], (LevelFile::TutPointer{2, 3, 5, 4, 5}));
    EXPECT_EQ(read->centerPos, level.centerPos);
    EXPECT_EQ(read->grade, level.grade);
    ASSERT_EQ(read->preMapSolution->Moves.size(), level.preMapSolution->Moves.size());
    for (std::size_t k = 0; k < level.preMapSolution->Moves.size(); ++k) {
        EXPECT_TRUE(read->preMapSolution->Moves[k].Equals(level.preMapSolution->Moves[k]));
        // The first move is expected back with -1 whatever the solver had set; later moves keep
        // their value.
        EXPECT_EQ(read->preMapSolution->Moves[k].highlightIndex,
                  k == 0 ? -1 : level.preMapSolution->Moves[k].highlightIndex);
    }
}

TEST(LevelFileTest, RejectsBrokenFiles) {
    const std::string good = LevelFile::LevelToText(TutorialLevel());
    const auto broken = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // Only the first match is replaced, so "orientation" hits the player's car. The searched
        // text must match the writer's spacing exactly, which differs between blocks.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string error;
    };
    // Moving car 1 to row 4 makes it cover rows 4 to 6: it hits car 2 in row 5 and leaves the
    // board, hence three messages at once. The large numbers probe narrowing: 4294967301 is 2^32 +
    // 5 and would become a valid 5 in 32 bits, and 18446744073709551615 would become -1 as a
    // signed 64-bit value.
    const std::vector<Case> cases = {
        {"[1, 2", "not a JSON object"},
        {broken("\"bestMove\"", "\"best\""), "missing field 'bestMove'"},
        {broken("\"MoveCount\": 3", "\"MoveCount\": 4"),
         "preMapSolution: MoveCount 4 does not match its 3 slides"},
        {broken("{\"column\": 3, \"row\": 1,", "{\"column\": 3, \"row\": 4,"),
         "Map Error: IsIntersect 1 _ 2, Map Error: IsIntersect 2 _ 1, Map Error: IsInMap 1"},
        {broken("\"orientation\": 0}", "\"orientation\": 1}"),
         "car 0: the player's car must be horizontal with length 2"},
        {broken("{\"car\":2,\"to\":4}", "{\"car\":9,\"to\":4}"),
         "preMapSolution: slide of unknown car 9"},
        // The grade block: a wrong type or a number no integer holds is a fault, not a throw
        // or a float-to-integer overflow.
        {broken("\"cars\":3", "\"cars\":\"three\""), "grade: field 'cars' is not an integer"},
        {broken("\"cars\":3", "\"cars\":1e300"), "grade: field 'cars' is not an integer"},
        {broken("\"reachable\":40", "\"reachable\":18446744073709551615"),
         "grade: field 'reachable' is out of range"},
        {broken("\"grade\": {\"cars\":3,\"carsMovedTwice\":0,\"carsToMove\":0,\"deadEnds\":0,"
                "\"greedyPercent\":0,\"reachable\":40,\"startSlides\":0}",
                "\"grade\": 7"),
         "field 'grade' is not an object"},
        {broken("\"difficulty\": 0", "\"difficulty\": 11"),
         "difficulty 11 is not between 0 and 10"},
        // Larger than the game can show, or more cars than cells: refused before any search.
        {broken("\"width\": 6, \"height\": 6", "\"width\": 17, \"height\": 6"),
         "map: size 17 x 6 is larger than the game can show (16 x 16)"},
        {broken("\"width\": 6, \"height\": 6", "\"width\": 2, \"height\": 1"),
         "map: 3 cars do not fit on 2 cells"},
        // An unsigned number past int64 must not wrap into a small one.
        {broken("\"index\": 0", "\"index\": 18446744073709551615"),
         "field 'index' is out of range"},
        {broken("\"from\":[3,5]", "\"from\":[3,4294967301]"), "bad tutorial pointer"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelFile::LevelFromText(c.text, error));
        // Messages are compared in full, so rewording one in the reader means changing it here as
        // well.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
