// The water-sort level in play: taps, pours, undo, the extra tube, the win and its rewards, the
// watch for a lost position, the tutorial overlay and bad level files, on small levels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "WaterFixture.h"
#include "modes/watersort/TutController.h"
#include "modes/watersort/WaterLevelBuilder.h"
#include "persistence/GameCore/Gameplay/GameplayLevelData.h"
#include "persistence/GameCore/Gameplay/GameplayModeData.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Subscription.h"
#include "platform/scene2d/LineRenderer.h"
#include "rules/watersort/WaterSortSolver.h"
#include "support/LogCapture.h"

namespace WaterTest {
namespace {

using WaterSort::TubeContents;
// Colour ids for the layers. A tube lists its layers from the bottom up, so the last id is the one
// a pour takes first.
constexpr int32_t R = 0, B = 1, G = 2;

using TubeControllerTest = WaterFixture;

// Goes through what a second tap can mean once a tube is held. Picking up sets isClick and
// currentTube, and the second tap clears isClick whether it pours or lowers the tube.
TEST_F(TubeControllerTest, TapsSelectLowerOrPour) {
    struct Case {
        std::string name;
        int first, second;  // tube indices; -1: no second tap
        bool selected;      // after the first tap
        bool poured;        // after the second tap
    };
    // Tubes: 0 [R,B] (blue on top), 1 [G,R] (red on top), 2 empty, 3 full, 4 [B].
    const std::vector<Case> cases = {
        {"an empty tube is not picked up", 2, -1, false, false},
        {"the same tube again lowers it", 0, 0, true, false},
        {"a full tube lowers it", 0, 3, true, false},
        {"a different colour lowers it", 0, 1, true, false},
        {"onto its colour pours", 0, 4, true, true},
        {"into an empty tube pours", 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays a new level, so stackMove counts this case's pour alone.
        TubeController* tubes = Play(MakeLevel({{R, B}, {G, R}, {}, {G, G, G, G}, {B}}));
        ASSERT_NE(tubes, nullptr);
        Tap(c.first);
        EXPECT_EQ(tubes->isClick, c.selected);
        EXPECT_EQ(tubes->currentTube, c.selected ? TubeAt(c.first) : nullptr);
        if (c.second >= 0) {
            Tap(c.second);
            EXPECT_FALSE(tubes->isClick);
            // The move is on the undo stack as soon as the second tap is taken, before the pour
            // animation has run.
            EXPECT_EQ(tubes->stackMove.size(), c.poured ? 1u : 0u);
            // Lowering and pouring both take several frames, so positions and layers are compared
            // only once nothing is busy.
            ASSERT_TRUE(StepUntil([tubes] { return !tubes->IsBusy(); }));
            // A lowered tube is back at rest; a pour has moved the blue.
            EXPECT_NEAR(TubeAt(c.first)->transform()->position().y, TubeAt(c.first)->startPos.y,
                        1e-4);
            EXPECT_EQ(TubeAt(c.first)->waterList,
                      (c.poured ? TubeContents{R} : TubeContents{R, B}));
        }
    }
}

// Covers an undo between the second tap and the arrival of the source. No layer has changed hands
// yet, so the undo has to drop the move and put the tubes back without shifting liquid.
TEST_F(TubeControllerTest, UndoWhileTheSourceIsOnItsWayMovesNoLiquid) {
    TubeController* tubes = Play(MakeLevel({{R, B, B}, {B}, {}}));
    Tap(0);
    // Twenty frames, a third of a second, let the lift play before the target is tapped.
    Step(20);
    Tap(1);
    Step(5);
    // Guards the premise: if the source had arrived within these five frames, the test would be
    // checking an ordinary undo instead.
    ASSERT_TRUE(TubeAt(0)->isMoving);
    tubes->Undo();
    EXPECT_TRUE(tubes->stackMove.empty());
    EXPECT_EQ(TubeAt(0)->waterList, (TubeContents{R, B, B}));
    EXPECT_EQ(TubeAt(1)->waterList, (TubeContents{B}));
    // No frame is stepped after Undo, so position, angle and stream line must be back at rest at
    // once, not through an animation.
    for (int t : {0, 1}) {
        EXPECT_NEAR(TubeAt(t)->transform()->position().x, TubeAt(t)->startPos.x, 1e-4);
        EXPECT_NEAR(TubeAt(t)->transform()->position().y, TubeAt(t)->startPos.y, 1e-4);
        EXPECT_EQ(TubeAt(t)->Glass()->localEulerAngles().z, 0.0f);
        EXPECT_FALSE(TubeAt(t)->lr->gameObject()->activeSelf());
    }
    // The collider has to be on again too, or the tube could no longer be picked by touch.
    EXPECT_TRUE(TubeAt(0)->collider->enabled());
    // The tube can be played again at once.
    PourAndSettle(0, 1);
    EXPECT_EQ(TubeAt(1)->waterList, (TubeContents{B, B, B}));
}

// The second pour puts a red on a red, so tube 0 ends in a run of two although only one unit
// arrived. Undo therefore has to go by the recorded amount and not by the length of the top run.
TEST_F(TubeControllerTest, UndoGivesBackExactlyThePouredUnitsAndGoesBackToTheStart) {
    TubeController* tubes = Play(MakeLevel({{R, B, B}, {B}, {G, R}, {}}));
    PourAndSettle(0, 1);  // two blues onto the blue
    PourAndSettle(2, 0);  // the red onto the red
    ASSERT_EQ(TubeAt(1)->waterList, (TubeContents{B, B, B}));
    ASSERT_EQ(TubeAt(0)->waterList, (TubeContents{R, R}));
    // Moves come back last first: one red returns to tube 2, then two blues return to tube 0. The
    // third call meets an empty stack and must change nothing.
    tubes->Undo();
    tubes->Undo();
    tubes->Undo();  // nothing left to undo
    EXPECT_EQ(TubeAt(0)->waterList, (TubeContents{R, B, B}));
    EXPECT_EQ(TubeAt(1)->waterList, (TubeContents{B}));
    EXPECT_EQ(TubeAt(2)->waterList, (TubeContents{G, R}));
}

// The fuller the source, the less it tilts: four layers give 50 degrees, two give 70 and one gives
// 80. The sign follows the side on which the target stands.
TEST_F(TubeControllerTest, PourTiltsByHowFullTheSourceIsTowardsItsTarget) {
    struct Case {
        TubeContents source;
        bool toTheLeft;  // the target stands left of the source
        float tilt;      // at arrival, before draining; clockwise is negative
        TubeContents poured;
    };
    const std::vector<Case> cases = {
        {{R, R, B, B}, false, -50.0f, {B, B}},
        {{B}, false, -80.0f, {B}},
        {{R, R, B, B}, true, 50.0f, {B, B}},
        {{R, B}, true, 70.0f, {B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        // Source and target take the two ends of a row of three, so the direction of the pour is
        // never in doubt.
        const int from = c.toTheLeft ? 2 : 0;
        const int to = c.toTheLeft ? 0 : 2;
        // The other tubes stay empty, which makes any source's pour legal and lets its whole top
        // run move.
        std::vector<TubeContents> tubes(3);
        tubes[from] = c.source;
        Play(MakeLevel(tubes));
        Tube* source = TubeAt(from);
        Tap(from);
        Step(20);
        Tap(to);
        // The wait ends on the first frame after arrival, while the angle is still the arrival
        // angle. The tap itself has to set isMoving, since StepUntil tests before it steps and
        // would otherwise return at once.
        ASSERT_TRUE(StepUntil([source] { return !source->isMoving; }));
        // The angle is expected with its sign, so a clockwise tilt reads -50 and not 310.
        EXPECT_NEAR(source->Glass()->localEulerAngles().z, c.tilt, 1.0f);
        EXPECT_TRUE(source->lr->gameObject()->activeSelf());
        ASSERT_TRUE(StepUntil([this] { return !controller->Tubes()->IsBusy(); }));
        EXPECT_EQ(source->Glass()->localEulerAngles().z, 0.0f);
        EXPECT_EQ(TubeAt(to)->waterList, c.poured);
    }
}

// A source normally pours from the side it stands on, as with target 0.5 and source 0. Near an
// edge the inner side wins: target 1.5 is poured into from the left although its source stands at
// 2. With equal x the target's sign decides, so -0.4 gives left and 0.4 gives right.
TEST(TubeSideTest, EdgeTargetsArePouredIntoFromTheirInnerSide) {
    struct Case {
        float target, source;
        bool fromLeft;
    };
    const std::vector<Case> cases = {
        {1.5f, 2.0f, true},  {-1.5f, -2.0f, false}, {0.5f, 0.0f, true},
        {0.0f, 0.5f, false}, {-0.4f, -0.4f, true},  {0.4f, 0.4f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tube::PoursFromTheLeft(c.target, c.source), c.fromLeft)
            << c.target << " " << c.source;
    }
}

TEST_F(TubeControllerTest, WinRunsAfterAFillAndPaysThreeStarsAndFiftyCoinsEveryTime) {
    // Sorted from the start: the win test waits for a fill that completes a tube.
    Play(MakeLevel({{R, R, R, R}, {B, B, B, B}, {}, {}}), 2);
    // Half a second of play shows that sorted tubes alone do not end the level.
    Step(30);
    EXPECT_FALSE(gameplay->IsEnding() || gameplay->IsEnded());
    auto level = controller->GameplayModeData()->GetLevelData(2);
    // An earlier three-star win is put on record, so the coins checked below are those of a
    // repeated win.
    level->_star = 3;  // won before
    // All four reds move into the empty tube, which completes it and so sets off the win test.
    PourAndSettle(0, 2);
    ASSERT_TRUE(gameplay->IsEnding() || gameplay->IsEnded());
    const auto result = controller->EndGameResultAbstract();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->_star, 3);
    EXPECT_FALSE(result->_isRestartGame);
    // The result holds the level number, counted from one, while Play and GetLevelData take the
    // index 2.
    EXPECT_EQ(result->_level, 3);
    EXPECT_EQ(MyManager::GameCore::Finance::FinanceManager::Instance()->CoinPerGame(), 50);
    EXPECT_EQ(level->_result, MyManager::GameCore::Gameplay::GameplayLevelResult::Completed);
    // Both indices count from zero, so 3 is the level after the one just won.
    EXPECT_EQ(controller->GameplayModeData()->_levelIndex.Value(), 3);
    EXPECT_EQ(controller->GameplayModeData()->_highestLevelIndex.Value(), 3);
    // A second win once the level has ended changes nothing.
    controller->WinGame();
    EXPECT_EQ(controller->EndGameResultAbstract(), result);
}

// The last tube of the deal is the extra one. It starts hidden and out of TubesInPlay, and showing
// it moves the others to their places in listPosAfterShow.
TEST_F(TubeControllerTest, TheExtraTubeJoinsOnceAndTheTubesMakeRoom) {
    TubeController* tubes = Play(MakeLevel({{R, B}, {B, R}, {}}, true));
    Tube* extra = TubeAt(2);
    EXPECT_FALSE(extra->gameObject()->activeSelf());
    EXPECT_EQ(tubes->TubesInPlay().size(), 2u);
    // Kept as a copy, because ShowSubTube changes startPos.
    const Engine::Vector2 before = TubeAt(0)->startPos;
    tubes->ShowSubTube();
    EXPECT_TRUE(extra->gameObject()->activeSelf());
    EXPECT_EQ(tubes->TubesInPlay().size(), 3u);
    EXPECT_NE(TubeAt(0)->startPos.x, before.x);
    EXPECT_EQ(TubeAt(0)->startPos.x, tubes->listPosAfterShow[0].x);
    // A repeated call must not shift the tubes a second time.
    tubes->ShowSubTube();
    EXPECT_EQ(TubeAt(0)->startPos.x, tubes->listPosAfterShow[0].x);
    PourAndSettle(0, 2);
    EXPECT_EQ(extra->waterList, (TubeContents{B}));
}

// A pour that leaves a winnable deal lost: the first legal pour whose result the solver proves
// unwinnable.
std::optional<std::pair<int, int>> LosingPour(const std::vector<TubeContents>& tubes) {
    WaterSort::WaterSortSolver solver;
    for (int i = 0; i < static_cast<int>(tubes.size()); ++i) {
        for (int j = 0; j < static_cast<int>(tubes.size()); ++j) {
            if (i == j || !WaterSort::CanPour(tubes[i], tubes[j], 4)) {
                continue;
            }
            // The pour is tried on a copy, so the next pair starts from the same deal.
            auto next = tubes;
            WaterSort::PourInto(next[i], next[j], 4);
            // A won position is not lost. Testing that first also spares the search.
            if (!WaterSort::IsWon(next, 4) &&
                !solver.Solve(next, 4, WaterSort::WaterSearch::AnyWin).solvable) {
                return std::pair{i, j};
            }
        }
    }
    // Every legal pour keeps the deal winnable, or there is none to make.
    return std::nullopt;
}

TEST_F(TubeControllerTest, ALostPositionIsToldInPlainWordsAndUndoTakesTheNoticeAway) {
    // Each of the three colours has exactly four layers, enough for one full tube, and one tube is
    // free.
    const std::vector<TubeContents> deal = {{R, G, G, B}, {G, B, G, B}, {R, B, R, R}, {}};
    WaterSort::WaterSortSolver solver;
    ASSERT_TRUE(solver.Solve(deal, 4, WaterSort::WaterSearch::AnyWin).solvable);
    const auto losing = LosingPour(deal);
    ASSERT_TRUE(losing);
    std::vector<std::string> shown;
    // Subscribed before Play, so a notice given at the very start would be caught as well. The
    // list is declared first and so outlives the subscription that writes to it.
    const Engine::Subscription told = controller->unwinnableShown.Subscribe(
        [&shown](const std::string& text) { shown.push_back(text); });
    TubeController* tubes = Play(MakeLevel(deal));
    // The start can be won: no notice.
    Step(10);
    // The frames stepped before this give the watch time to begin; without them the wait could end
    // before any check had run.
    ASSERT_TRUE(StepUntil([this] { return !controller->IsWatchRunning(); }));
    EXPECT_TRUE(shown.empty());
    PourAndSettle(losing->first, losing->second);
    ASSERT_TRUE(StepUntil([this] { return controller->IsUnwinnableShown(); }));
    // The notice is given once, not on every frame the position stays lost.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GamePlayController_WaterSort::kUnwinnableText);
    tubes->Undo();
    // No frame is stepped in between: Undo itself has to clear the notice.
    EXPECT_FALSE(controller->IsUnwinnableShown());
}

// Whether the overlay was shown is kept in PlayerPrefs under the level's tutName.
TEST_F(TubeControllerTest, TheTutorialOverlayShowsOncePerInstallation) {
    WaterSort::WaterLevel level = MakeLevel({{R, B}, {B, R}, {}, {}});
    level.isTutLevel = true;
    level.tutName = "WaterTut_Test";
    level.tutFrom = 0;
    level.tutTo = 2;
    // Removes a key left by an earlier run, so the first pass counts as a new installation.
    Engine::PlayerPrefs::DeleteKey(level.tutName);
    // The same level is played twice: the first pass shows the overlay and leaves the key behind,
    // the second finds the key and keeps the overlay hidden.
    for (const bool shownAgain : {true, false}) {
        Play(level);
        Step(2);
        TutController* overlay = controller->LevelMap()->tutorial;
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->gameObject()->activeSelf(), shownAgain);
    }
    // Without the key the overlay comes back, which shows that nothing else remembers it.
    Engine::PlayerPrefs::DeleteKey(level.tutName);
    Play(level);
    Step(2);
    EXPECT_TRUE(controller->LevelMap()->tutorial->gameObject()->activeSelf());
}

TEST_F(TubeControllerTest, ABadLevelFileIsNamedAndNothingIsBuilt) {
    // Has to exist before BuildLevel runs, as the message is logged during that call.
    TestSupport::LogCapture log;
    const WaterLevelBuilder builder;
    const nlohmann::json bad = nlohmann::json::parse(R"({"capacity": 4, "tubes": [[0, 42]]})");
    // Index 6 is reported as "Level (7)", since the file names count from one.
    EXPECT_EQ(builder.BuildLevel(bad, 6, nullptr), nullptr);
    bool named = false;
    for (const std::string& line : log.Messages()) {
        named = named || line.find(
                             "Gameplay/WaterMode/Levels/Level (7).json: tube 0: colour 42 "
                             "is not in the colour table") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace WaterTest
