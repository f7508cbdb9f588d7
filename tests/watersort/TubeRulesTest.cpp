/*
 * Checks the pour, undo and win rules on plain lists of colour ids, with no runtime or scene.
 * CanPour says whether a pour is legal, PourInto changes both lists in place and returns the
 * number of layers moved, and UndoPour needs that number together with the source's size before
 * the pour. The tests therefore pour between copies and compare them with the lists of the case. A
 * list runs from the bottom of the tube to its top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/watersort/TubeRules.h"

namespace {

using namespace WaterSort;

// Colour ids of the cases.
constexpr int32_t R = 0, B = 1, G = 2;

// The amount moved is the smaller of the top run and the free room. {R, B, B, B} onto {G, G, B}
// has a run of three but room for one, so one blue moves and two stay.
TEST(TubeRulesTest, PourMovesTheTopRunAsFarAsThereIsRoom) {
    struct Case {
        std::string name;
        TubeContents source, target;
        bool legal;
        TubeContents sourceAfter, targetAfter;
    };
    const std::vector<Case> cases = {
        {"whole run onto its colour", {R, B, B}, {B}, true, {R}, {B, B, B}},
        {"one unit fills the target", {R, B, B, B}, {G, G, B}, true, {R, B, B}, {G, G, B, B}},
        {"into an empty tube", {B}, {}, true, {}, {B}},
        {"whole run into an empty tube", {R, G, G}, {}, true, {R}, {G, G}},
        {"different top colours", {B}, {R}, false, {B}, {R}},
        {"full target", {B}, {B, B, B, B}, false, {B}, {B, B, B, B}},
        {"empty source", {}, {B}, false, {}, {B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TubeContents source = c.source;
        TubeContents target = c.target;
        EXPECT_EQ(CanPour(source, target, kDefaultCapacity), c.legal);
        // An illegal case stops at CanPour, so the comparisons below show that asking changed
        // neither tube.
        if (c.legal) {
            const int32_t moved = PourInto(source, target, kDefaultCapacity);
            // The expected amount is what the source lost, for example 3 - 1 = 2 for {R, B, B}
            // becoming {R}.
            EXPECT_EQ(moved, static_cast<int32_t>(c.source.size() - c.sourceAfter.size()));
        }
        EXPECT_EQ(source, c.sourceAfter);
        EXPECT_EQ(target, c.targetAfter);
    }
}

// The layers alone do not tell how much to give back: {B} poured on by two blues becomes a run of
// three, of which only two may return.
TEST(TubeRulesTest, UndoReturnsExactlyWhatThePourMoved) {
    struct Case {
        std::string name;
        TubeContents source, target;
    };
    const std::vector<Case> cases = {
        {"two units onto the same colour below", {R, B, B}, {B}},
        {"one unit, the rest of the run stays", {R, B, B, B}, {G, G, B}},
        {"into an empty tube", {G, B}, {}},
        {"a whole tube", {B, B, B}, {B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TubeContents source = c.source;
        TubeContents target = c.target;
        // Read before the pour, because PourInto shortens the source.
        const int32_t preFrom = static_cast<int32_t>(source.size());
        const int32_t moved = PourInto(source, target, kDefaultCapacity);
        EXPECT_EQ(UndoPour(source, target, preFrom, moved), moved);
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(target, c.target);
    }
}

TEST(TubeRulesTest, UndoOfAPourThatMovedNothingLeavesBothTubes) {
    // A source that arrives after another pour filled its target moves nothing; undoing it must
    // not take a layer out of the target.
    TubeContents source = {R, B};
    TubeContents target = {B, B, B, B};
    EXPECT_EQ(PourInto(source, target, kDefaultCapacity), 0);
    // The source held two layers before the pour and none moved, so the undo must also report
    // zero.
    EXPECT_EQ(UndoPour(source, target, 2, 0), 0);
    EXPECT_EQ(source, (TubeContents{R, B}));
    EXPECT_EQ(target, (TubeContents{B, B, B, B}));
}

// A position is won when each tube is either empty or full of a single colour. Being full is not
// enough, nor is a single colour in a tube with room left.
TEST(TubeRulesTest, CompletionAndWin) {
    struct Case {
        std::string name;
        std::vector<TubeContents> tubes;
        bool won;
    };
    const std::vector<Case> cases = {
        {"sorted with empty tubes", {{R, R, R, R}, {B, B, B, B}, {}, {}}, true},
        {"a tube one short", {{R, R, R, R}, {B, B, B}, {B}}, false},
        {"full but mixed", {{R, R, R, B}, {B, B, B, R}}, false},
        {"only empty tubes", {{}, {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsWon(c.tubes, kDefaultCapacity), c.won);
    }
    EXPECT_TRUE(IsComplete({G, G, G, G}, kDefaultCapacity));
    EXPECT_FALSE(IsComplete({G, G, G}, kDefaultCapacity));
    EXPECT_EQ(TopRunLength({R, B, B}), 2);
    EXPECT_EQ(TopRunLength({}), 0);
}

}  // namespace
