/*
 * Pins down the board model: which cells a car covers, how far it may slide, which successor
 * boards come out and in what order, and which faults TestMap reports. Copies of a Map share one
 * car array, so in-place writes show in all of them, while generated successors carry an array of
 * their own. Car 0 is the player's and has its own rules at the exit. The overlap search is
 * checked against a plain test of every pair.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BoardFixtures.h"
#include "rules/parking/CarOverlaps.h"
#include "rules/parking/Extensions.h"
#include "rules/parking/Map.h"

namespace {

using namespace LotrixTest;
using Gameplays::Lotrix::MapLogKind;
using Gameplays::Lotrix::Movement;
namespace Extensions = Gameplays::Lotrix::Extensions;

// Collects the generated boards in the generator's order, which the tests below compare exactly.
std::vector<Map> Successors(const Map& map) {
    std::vector<Map> all;
    for (const Map& next : map.GetLegalMoves()) {
        all.push_back(next);
    }
    return all;
}

// Sliding coordinate and mover of every successor, in order.
std::vector<std::pair<int32_t, int32_t>> Slides(const Map& map) {
    // The coordinate is read after the slide: a column for a horizontal car, a row for a vertical
    // one. So {1, 4} says that car 1 now starts on row 4 or column 4. highlightIndex tells which
    // car made the board.
    std::vector<std::pair<int32_t, int32_t>> slides;
    for (const Map& next : Successors(map)) {
        const Car& car = (*next.cars)[static_cast<std::size_t>(next.highlightIndex)];
        slides.emplace_back(next.highlightIndex, car.SlidingCoordinate());
    }
    return slides;
}

TEST(CarTest, IntersectsByCellsInclusiveAtBothEnds) {
    struct Case {
        Car a, b;
        bool intersect;
    };
    // Cars have two cells unless a length is given. H(0, 0) covers columns 0 and 1 and H(1, 0)
    // covers 1 and 2, so they share column 1; H(2, 0) starts just past the end. For crossing cars,
    // H(0, 1, 3) and V(2, 0) meet at column 2, row 1.
    const std::vector<Case> cases = {
        {H(0, 0), H(1, 0), true},     {H(0, 0), H(2, 0), false},   {H(0, 0), H(0, 1), false},
        {V(0, 0, 3), V(0, 2), true},  {V(0, 0), V(0, 2), false},   {H(0, 1, 3), V(2, 0), true},
        {H(0, 1, 3), V(3, 0), false}, {V(2, 0, 3), H(1, 2), true}, {V(2, 0), H(1, 2), false},
    };
    for (const Case& c : cases) {
        // Both directions are asked because the answer must not depend on which car is the caller.
        EXPECT_EQ(c.a.IsIntersect(c.b), c.intersect) << c.a.column << "," << c.a.row;
        EXPECT_EQ(c.b.IsIntersect(c.a), c.intersect);
    }
}

TEST(CarTest, IsInMapChecksFirstAndLastCell) {
    EXPECT_TRUE(H(4, 5).IsInMap(6, 6));
    // The player's exit position is still outside the board for IsInMap, since the second cell
    // would be on column 6.
    EXPECT_FALSE(H(5, 5).IsInMap(6, 6));
    EXPECT_FALSE(V(0, 4, 3).IsInMap(6, 6));
    EXPECT_FALSE(H(-1, 0).IsInMap(6, 6));
    EXPECT_TRUE(V(5, 3, 3).IsInMap(6, 6));
    // The last cell of the longest car lies past any 32-bit coordinate: no overflow, no pass.
    EXPECT_FALSE(H(0, 0, INT32_MAX).IsInMap(6, 6));
    EXPECT_FALSE(V(0, 1, INT32_MAX).IsInMap(6, 6));
    // The last column would be INT32_MAX + INT32_MAX - 1, which wraps negative in 32 bits and
    // could then look smaller than the width.
    EXPECT_FALSE(H(INT32_MAX, 0, INT32_MAX).IsInMap(INT32_MAX, 6));
    EXPECT_FALSE(H(2, 0, 0).IsInMap(6, 6)) << "a car of no cells is on no board";
    // A car of INT32_MAX cells from column 0 ends on column INT32_MAX - 1. A car starting there
    // touches it, and one starting a column later does not.
    EXPECT_TRUE(H(INT32_MAX - 1, 0).IsIntersect(H(0, 0, INT32_MAX)));
    EXPECT_FALSE(H(INT32_MAX, 0).IsIntersect(H(0, 0, INT32_MAX)));
    EXPECT_FALSE(V(0, INT32_MAX, INT32_MAX).IsIntersect(H(0, 0, INT32_MAX)));
}

TEST(ExtensionsTest, ArrayHelpers) {
    // Both helpers take an index, not a value: index 1 removes the 2, and index 3 turns the 4 into
    // 9.
    const std::vector<int> values = {1, 2, 3, 4};
    EXPECT_EQ(Extensions::ExceptElement(values, 1), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Extensions::ReplaceElement(values, 3, 9), (std::vector<int>{1, 2, 3, 9}));
    std::vector<int32_t> counted;
    // The arguments are the first value and a count, so (4, 3) gives 4, 3, 2. A count of zero or
    // below gives an empty range.
    for (int32_t v : Extensions::ReverseRange(4, 3)) {
        counted.push_back(v);
    }
    EXPECT_EQ(counted, (std::vector<int32_t>{4, 3, 2}));
    EXPECT_EQ(Extensions::ReverseRange(4, 0).begin(), Extensions::ReverseRange(4, 0).end());
    EXPECT_EQ(Extensions::ReverseRange(4, -2).begin(), Extensions::ReverseRange(4, -2).end());
}

TEST(MapTest, PlayersCarRunsIntoTheExitWhenItsRowIsClear) {
    // Column 2 on a 6-wide board: candidates 3, 4 and the exit position 5.
    Map open = Board(6, 6, {H(2, 2), V(0, 0)});
    // Movement lists the free steps left, right, up and down. The right count of 3 includes the
    // exit position, where the second cell is already off the board.
    EXPECT_EQ(open.CalculateMovement(0), Movement(2, 3, 0, 0));
    EXPECT_TRUE(open.CheckCanWin());

    Map blocked = Board(6, 6, {H(2, 2), V(5, 2)});
    // V(5, 2) holds column 5 of the player's row, so the car can only reach column 3, covering 3
    // and 4.
    EXPECT_EQ(blocked.CalculateMovement(0), Movement(2, 1, 0, 0));
    EXPECT_FALSE(blocked.CheckCanWin());
}

TEST(MapTest, PlayersCarOnTheEdgeColumnDragsOutButGetsNoGeneratedRightSlide) {
    // The two answers differ on purpose here: CalculateMovement allows one step right, but the
    // generator offers no such board. Car 1 stands on column 0 of row 2, so the left slides end at
    // column 1.
    Map edge = Board(6, 6, {H(4, 2), V(0, 2)});
    EXPECT_EQ(edge.CalculateMovement(0).right, 1);
    EXPECT_TRUE(edge.CheckCanWin());
    // Only left slides of the player's car (farther first), then car 1 up and down.
    EXPECT_EQ(Slides(edge), (std::vector<std::pair<int32_t, int32_t>>{
                                {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 4}, {1, 3}}));
}

TEST(MapTest, GeneratorOrderAndBlocking) {
    // Car 1 vertical between rows 1..2 with room above and below; car 2 horizontal blocked on
    // the left by car 1 and free on the right; car 3 touches the right edge.
    Map map = Board(6, 6, {H(0, 5), V(1, 1), H(2, 2), H(4, 0)});
    EXPECT_EQ(map.CalculateMovement(1), Movement(0, 0, 1, 2));
    // Only the player's car may run past the edge. Car 2 covers columns 2 and 3 and stops at
    // column 4, two steps on.
    EXPECT_EQ(map.CalculateMovement(2), Movement(0, 2, 0, 0));
    EXPECT_EQ(map.CalculateMovement(3), Movement(4, 0, 0, 0));
    // Car 1 can start no lower than row 3, because on row 4 its second cell would hit the player's
    // car on row 5.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1},  // player: right, farther first
        {1, 0}, {1, 3}, {1, 2},                  // up, then down farther first
        {2, 4}, {2, 3},                          // right only: car 1 is in the way
        {3, 0}, {3, 1}, {3, 2}, {3, 3},          // left only, farther first
    };
    EXPECT_EQ(Slides(map), expected);
    for (const Map& next : Successors(map)) {
        // This compares the array pointers, not the cars in them. A shared array would let a write
        // to one successor change the source board.
        EXPECT_NE(next.cars, map.cars) << "successors get their own array";
        EXPECT_EQ(next.width, 6);
    }
    EXPECT_EQ(map.cars->at(1), V(1, 1)) << "the generator never writes the source";
}

TEST(MapTest, NothingMovesOnAJammedBoard) {
    // Three cars of two cells fill all six cells of the 3 x 2 board.
    Map jammed = Board(3, 2, {H(0, 0), V(2, 0), H(0, 1, 2)});
    EXPECT_TRUE(Successors(jammed).empty());
    EXPECT_EQ(jammed.CalculateMovement(0), Movement());
    EXPECT_EQ(jammed.CalculateMovement(7), Movement()) << "an unknown car cannot move";
}

TEST(MapTest, InPlaceWritesReachEveryCopyThatSharesTheArray) {
    Map live = Board(6, 6, {H(0, 2), V(3, 0)});
    // Copying a Map copies the pointer to the cars, not the cars themselves.
    Map copy = live;
    EXPECT_EQ(live.AddNewStep(1, 3), V(3, 3));
    EXPECT_EQ(copy.cars->at(1), V(3, 3));
    live.ChangeCar(0, H(2, 2));
    EXPECT_EQ(copy.cars->at(0), H(2, 2));
    // ChangeCar ignores an index outside the array, here -1 and 2 with two cars, whereas
    // AddNewStep throws on one.
    live.ChangeCar(-1, H(0, 0));
    live.ChangeCar(2, H(0, 0));
    EXPECT_EQ(*copy.cars, (std::vector<Car>{H(2, 2), V(3, 3)}));
    EXPECT_THROW(live.AddNewStep(5, 1), std::out_of_range);
}

TEST(MapTest, HashIgnoresOrderEqualityDoesNot) {
    Map a = Board(6, 6, {H(0, 2), V(3, 0), H(1, 4, 3)});
    // Same cars, but another board size and another third constructor argument: neither counts for
    // equality or for the hash.
    Map b(7, 5, 2, Gameplays::Lotrix::MakeCars(*a.cars));
    Map permuted = Board(6, 6, {H(0, 2), H(1, 4, 3), V(3, 0)});
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), permuted.GetHashCode());
    EXPECT_FALSE(a.Equals(permuted));
    // Each car gives column ^ row ^ length ^ orientation, with 0 for horizontal and 1 for
    // vertical, and the cars are then XORed together. That makes the order irrelevant. Here the
    // three terms are 0, 0 and 6, so the hash is 6.
    EXPECT_EQ(a.GetHashCode(), (0 ^ 2 ^ 2 ^ 0) ^ (3 ^ 0 ^ 2 ^ 1) ^ (1 ^ 4 ^ 3 ^ 0));
    EXPECT_FALSE(a.Equals(Board(6, 6, {H(0, 2), V(3, 0)})));
}

TEST(MapTest, TestMapReportsEveryFault) {
    struct Case {
        Map map;
        bool ok;
        std::vector<std::string> messages;
    };
    // Each overlapping pair is reported once from either side, sorted by the first index. A
    // player's car at the exit position is only logged as information, but one off the left edge
    // is an error like any other. A missing array and an empty one give the same message.
    std::vector<Case> cases = {
        {Board(6, 6, {H(0, 2), V(3, 0)}), true, {}},
        {Map(6, 6, nullptr), false, {"E Map Error: cars"}},
        {Board(6, 6, {}), false, {"E Map Error: cars"}},
        {Board(6, 6, {H(0, 2), H(3, 3), V(4, 2)}),
         false,
         {"E Map Error: IsIntersect 1 _ 2", "E Map Error: IsIntersect 2 _ 1"}},
        {Board(6, 6, {H(5, 2), V(0, 5)}), false, {"I Solution 0", "E Map Error: IsInMap 1"}},
        {Board(6, 6, {H(-1, 2)}), false, {"E Map Error: IsInMap 0"}},
        {Board(6, 6, {H(0, 2), V(1, 0, 3), H(0, 1, 3), V(2, 0)}),
         false,
         {"E Map Error: IsIntersect 0 _ 1", "E Map Error: IsIntersect 1 _ 0",
          "E Map Error: IsIntersect 1 _ 2", "E Map Error: IsIntersect 2 _ 1",
          "E Map Error: IsIntersect 2 _ 3", "E Map Error: IsIntersect 3 _ 2"}},
    };
    for (Case& c : cases) {
        std::vector<std::string> messages;
        // The prefix keeps the kind of each message, so an error logged as information would fail
        // the comparison.
        const bool ok = c.map.TestMap([&](MapLogKind kind, const std::string& text) {
            messages.push_back((kind == MapLogKind::Error ? "E " : "I ") + text);
        });
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(messages, c.messages);
    }
}

// A hostile level: ten thousand cars on one cell. The first few pairs are named both ways
// round, the rest counted in one line; likewise the cars off the board.
TEST(MapTest, TestMapNamesTheFirstFewFaultsAndCountsTheRest) {
    constexpr int kCars = 10000;
    std::vector<Car> stacked(kCars, H(0, 0));
    std::vector<Car> scattered;
    for (int i = 0; i < kCars; ++i) {
        scattered.push_back(V(i, 0));  // every one but the first six off a 6 x 6 board
    }
    struct Case {
        const char* name;
        Map map;
        std::string first;
        std::string last;
        std::size_t lines;
    };
    // 10000 cars on one cell make 10000 * 9999 / 2 = 49995000 pairs. Eight are named, leaving
    // 49994992, and naming both ways round gives 2 * 8 + 1 lines. Of the scattered cars 9994 are
    // off the board; eight are named one line each, leaving 9986.
    const std::vector<Case> cases = {
        {"stacked", Board(6, 6, stacked), "E Map Error: IsIntersect 0 _ 1",
         "E Map Error: IsIntersect and 49994992 more overlapping pairs", 2 * Map::kNamedFaults + 1},
        {"scattered", Board(6, 6, scattered), "E Map Error: IsInMap 6",
         "E Map Error: IsInMap and 9986 more cars off the board", Map::kNamedFaults + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> messages;
        EXPECT_FALSE(c.map.TestMap([&](MapLogKind kind, const std::string& text) {
            messages.push_back((kind == MapLogKind::Error ? "E " : "I ") + text);
        }));
        ASSERT_EQ(messages.size(), c.lines);
        EXPECT_EQ(messages.front(), c.first);
        EXPECT_EQ(messages.back(), c.last);
    }
}

// The overlap search against the plain check of every pair, on crowded random boards with
// long cars and coordinates far off the board.
TEST(CarOverlapsTest, FindsWhatEveryPairCheckFinds) {
    std::mt19937 random(18);
    for (int board = 0; board < 400; ++board) {
        // Every fourth board spreads its cars over a million cells, the others crowd them into a
        // few. Every fifth board may also hold cars of length 0 or -1.
        const int span = board % 4 == 0 ? 1000000 : 8;
        std::uniform_int_distribution<int32_t> coordinate(-2, span);
        std::uniform_int_distribution<int32_t> length(board % 5 == 0 ? -1 : 1,
                                                      board % 3 == 0 ? span : 4);
        std::vector<Car> cars;
        const int count = 1 + board % 40;
        for (int i = 0; i < count; ++i) {
            cars.push_back(Car(coordinate(random), coordinate(random), length(random),
                               random() % 2 ? Orientation::Horizontal : Orientation::Vertical));
        }
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            for (std::size_t j = i + 1; j < cars.size(); ++j) {
                // A car of no cells overlaps nothing, so the plain check must leave it out to
                // match the search.
                if (cars[i].length >= 1 && cars[j].length >= 1 && cars[i].IsIntersect(cars[j])) {
                    pairs.emplace_back(i, j);
                }
            }
        }
        // The limit caps only the named pairs, never the total. At most 40 cars make 780 pairs, so
        // 10000 always names them all, while 0 asks for the count alone.
        for (const std::size_t limit : {std::size_t{0}, std::size_t{3}, std::size_t{10000}}) {
            const Gameplays::Lotrix::CarOverlaps found =
                Gameplays::Lotrix::FindCarOverlaps(cars, limit);
            ASSERT_EQ(found.total, pairs.size()) << "board " << board;
            ASSERT_EQ(found.named.size(), std::min(limit, pairs.size()));
            for (const auto& pair : found.named) {
                EXPECT_NE(std::find(pairs.begin(), pairs.end(), pair), pairs.end());
            }
            // When the list is cut, any true pairs will do; when it is complete, it must also be
            // in the order of the plain loops.
            if (limit >= pairs.size()) {
                EXPECT_EQ(found.named, pairs) << "board " << board;
            }
        }
    }
}

}  // namespace
