// The guided hint, the automatic hint, the tutorial and the rules that keep input out.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "modes/parking/ExitArrow.h"
#include "parking/ParkingFixture.h"
#include "platform/sdk/Haptics.h"
#include "rules/parking/SolutionStep.h"

namespace ParkingTest {
namespace {

// Car 1 is boxed in above by car 2 and below by car 3: three slides at least.
LevelFile::Level BoardB(bool tutorial = false) {
    return MakeLevel({H(0, 2), V(3, 1), H(3, 0), H(2, 3, 3)}, tutorial);
}

// The player's car can never pass the truck in its own row.
LevelFile::Level Unsolvable() {
    return MakeLevel({H(0, 2), H(3, 2, 3), V(1, 3)});
}

class Hints : public ParkingFixture {
  public:
    // Steps frames until the background solve is in, for at most ten seconds of real time:
    // the solve runs on its own thread, so how many frames it takes depends on how fast the
    // frames are.
    void WaitForSolve(LevelMap* map) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (map->IsHinting() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(map->IsHinting()) << "the solve never came back";
    }
    // A free cell of car `index` other than its own and other than `avoid`, or -1.
    int OtherCell(LevelMap* map, int index, int avoid) {
        const Car& car = CarAt(index)->Car();
        const Movement m = map->Map().CalculateMovement(index);
        const int low = car.SlidingCoordinate() - (car.IsHorizontal() ? m.left : m.up);
        const int high = car.SlidingCoordinate() + (car.IsHorizontal() ? m.right : m.down);
        for (int v = low; v <= high; ++v) {
            if (v != car.SlidingCoordinate() && v != avoid) {
                return v;
            }
        }
        return -1;
    }
    void DragTo(int index, int cell) {
        DragCells(index, cell - CarAt(index)->Car().SlidingCoordinate());
    }
};

TEST_F(Hints, GuidedHintLetsOnlyTheHintedCarMoveAndCountsOnlyTheHintedCell) {
    LevelMap* map = Play(BoardB());
    map->Hint();
    EXPECT_TRUE(map->IsHinting());
    EXPECT_TRUE(map->WasHint());
    map->OnPointerStartDrag(Middle(0));  // no pick while solving
    EXPECT_FALSE(map->IsDragging());
    WaitForSolve(map);
    ASSERT_TRUE(map->IsHint());
    ASSERT_NE(map->GetMapSolution(), nullptr);
    const int hinted = map->HintIndex();
    const Car target = map->HintCar();
    ASSERT_GE(hinted, 0);

    // Another car cannot be picked up.
    const int other = hinted == 3 ? 2 : 3;
    map->OnPointerStartDrag(Middle(other));
    EXPECT_FALSE(map->IsDragging());
    EXPECT_EQ(map->SelectCar(), nullptr);

    // The hinted car to a wrong cell: it moves, but the count stays and the hint holds.
    const int wrong = OtherCell(map, hinted, target.SlidingCoordinate());
    ASSERT_GE(wrong, 0);
    DragTo(hinted, wrong);
    EXPECT_EQ(CarAt(hinted)->Car().SlidingCoordinate(), wrong);
    EXPECT_EQ(map->MovementCount(), 0);
    EXPECT_EQ(map->HintIndex(), hinted);
    EXPECT_EQ(map->HintCar(), target);
    map->Undo();  // no undo in hint mode
    EXPECT_EQ(CarAt(hinted)->Car().SlidingCoordinate(), wrong);

    // On the hinted cell it counts, and the hint moves on to the next step.
    DragTo(hinted, target.SlidingCoordinate());
    EXPECT_EQ(CarAt(hinted)->Car(), target);
    EXPECT_EQ(map->MovementCount(), 1);
    const auto next = DiffSolutionStep(map->Map(), map->GetMapSolution()->Moves[2]);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(map->HintCar(), next->newCar);
}

TEST_F(Hints, GuidedHintFollowedToTheWinCountsTheHintedSlidesButNotTheDriveOut) {
    LevelMap* map = Play(BoardB());
    map->Hint();
    WaitForSolve(map);
    ASSERT_TRUE(map->IsHint());
    const int slides = map->GetMapSolution()->MoveCount;
    for (int step = 0; step < slides && !map->DoWin(); ++step) {
        DragTo(map->HintIndex(), map->HintCar().SlidingCoordinate());
    }
    ASSERT_TRUE(map->DoWin());
    Step(120);
    EXPECT_TRUE(Ended());
    // The last hinted slide is the player's car into the open exit: it drives out, which is
    // not the hinted cell, so it is not counted.
    EXPECT_EQ(map->MovementCount(), slides - 1);
}

TEST_F(Hints, GuidedHintOnABoardWithNoWayOutTellsThePlayerAndStaysOff) {
    LevelMap* map = Play(Unsolvable());
    std::vector<std::string> messages;
    auto token = controller->messageShown.Subscribe(
        [&messages](const std::string& text) { messages.push_back(text); });
    map->Hint();
    WaitForSolve(map);
    EXPECT_FALSE(map->IsHint());
    EXPECT_EQ(map->GetMapSolution(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], LevelMap::kNoSolutionText);
    // Play goes on as before: any car can be picked up.
    map->OnPointerStartDrag(Middle(2));
    EXPECT_TRUE(map->IsDragging());
}

TEST_F(Hints, AutomaticHintReplaysAllButTheLastSlideAndIgnoresTouchesMeanwhile) {
    LevelMap* map = Play(BoardB());
    const MapSolution& solution = *map->PreMapSolution();
    ASSERT_GE(solution.MoveCount, 3);
    DragCells(0, 0);  // a tap first: nothing
    std::vector<Sdk::HapticPreset> pulses;
    auto felt = Sdk::Haptics::played().Subscribe(
        [&pulses](Sdk::HapticPreset pulse) { pulses.push_back(pulse); });
    map->HintAuto();
    ASSERT_FALSE(pulses.empty());
    EXPECT_EQ(pulses.back(), Sdk::HapticPreset::SoftImpact);
    EXPECT_TRUE(map->IsHintAuto());
    for (int frame = 0; frame < 1200 && map->IsHintAuto(); ++frame) {
        Step();
        if (!map->IsHintAuto()) {
            break;
        }
        map->OnPointerStartDrag(Middle(0));
        EXPECT_FALSE(map->IsDragging());
        const std::size_t records = map->MovementRecords().size();
        map->Undo();
        EXPECT_EQ(map->MovementRecords().size(), records);
    }
    ASSERT_FALSE(map->IsHintAuto());
    EXPECT_EQ(pulses.back(), Sdk::HapticPreset::Warning);  // the replay is over
    Settle();
    EXPECT_EQ(map->MovementCount(), solution.MoveCount - 1);
    EXPECT_EQ(map->MovementRecords().size(), static_cast<std::size_t>(solution.MoveCount - 1));
    EXPECT_TRUE(map->Map().Equals(solution.Moves[solution.MoveCount - 1]));
    EXPECT_TRUE(map->CanWin());
    EXPECT_EQ(map->ArrowTrans()->gameObject()->GetComponent<ExitArrow>()->LastTrigger(), "Active");
    EXPECT_EQ(CarAt(0)->Car(), H(0, 2));  // the last slide is the player's

    DragCells(0, 5);
    Step(120);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(map->MovementCount(), solution.MoveCount);
}

TEST_F(Hints, AutomaticHintPutsMovedCarsBackAndRestartsTheCount) {
    LevelMap* map = Play(BoardB());
    DragCells(2, -1);
    DragCells(3, -2);
    ASSERT_EQ(map->MovementCount(), 2);
    map->HintAuto();
    // Every car jumps to the start layout at once; the first replayed slide is under way.
    EXPECT_EQ(map->MovementCount(), 0);
    EXPECT_TRUE(map->MovementRecords().size() == 1);
    for (int i = 0; i < 4; ++i) {
        const Car& start = (*map->PreMapSolution()->Moves[0].cars)[i];
        EXPECT_EQ(CarAt(i)->Car(), i == map->HintIndex() ? map->HintCar() : start);
        if (i != map->HintIndex()) {
            EXPECT_EQ(LocalOf(i), map->GetCarPosition(start));
        }
    }
    EXPECT_EQ(map->MovementRecords()[0].car,
              (*map->PreMapSolution()->Moves[0].cars)[map->HintIndex()]);
}

TEST_F(Hints, TutorialSnapsAWrongCellBackAndAdvancesOnTheRightOne) {
    LevelMap* map = Play(BoardB(true));
    const MapSolution& solution = *map->PreMapSolution();
    Engine::Transform* tut = map->TutTrans();
    ASSERT_TRUE(tut->gameObject()->activeSelf());
    EXPECT_TRUE(tut->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(tut->GetChild(1)->gameObject()->activeSelf());
    const int step = map->TutIndex();
    const Car start = CarAt(step)->Car();
    const Car target = map->TutCar();

    // Only the tutorial's car can be picked up.
    map->OnPointerStartDrag(Middle(step == 1 ? 2 : 1));
    EXPECT_FALSE(map->IsDragging());

    const int wrong = OtherCell(map, step, target.SlidingCoordinate());
    ASSERT_GE(wrong, 0);
    DragTo(step, wrong);
    EXPECT_EQ(CarAt(step)->Car(), start);
    EXPECT_EQ((*map->Map().cars)[static_cast<std::size_t>(step)], start);
    EXPECT_EQ(LocalOf(step), map->GetCarPosition(start));
    EXPECT_EQ(map->MovementCount(), 0);
    map->Undo();  // no undo on a tutorial level
    EXPECT_EQ(CarAt(step)->Car(), start);

    DragTo(step, target.SlidingCoordinate());
    EXPECT_EQ(CarAt(step)->Car(), target);
    EXPECT_EQ(map->MovementCount(), 1);
    EXPECT_FALSE(tut->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(tut->GetChild(1)->gameObject()->activeSelf());
    ASSERT_EQ(map->MovementRecords().size(), 1u);
    map->Undo();
    EXPECT_EQ(map->MovementRecords().size(), 1u);
    EXPECT_TRUE(map->Map().Equals(solution.Moves[1]));
}

TEST_F(Hints, UndoIsRefusedInEveryBlockingState) {
    struct Case {
        const char* state;
        std::function<void(Hints&, LevelMap*)> enter;
    };
    const Case cases[] = {
        {"dragging", [](Hints& t, LevelMap* map) { map->OnPointerStartDrag(t.Middle(3)); }},
        {"not playing", [](Hints& t, LevelMap*) { t.controller->LoseGame(); }},
        {"solving", [](Hints&, LevelMap* map) { map->Hint(); }},
        {"guided hint",
         [](Hints& t, LevelMap* map) {
             map->Hint();
             t.WaitForSolve(map);
             const int hinted = map->HintIndex();
             t.DragTo(hinted, t.OtherCell(map, hinted, map->HintCar().SlidingCoordinate()));
         }},
        {"automatic hint",
         [](Hints& t, LevelMap* map) {
             map->HintAuto();
             t.Step(30);  // the first replayed slide is in
         }},
        {"driving out",
         [](Hints& t, LevelMap* map) {
             map->HintAuto();
             for (int i = 0; i < 1200 && map->IsHintAuto(); ++i) {
                 t.Step();
             }
             t.Drag(0, {0.5f, 0.0f}, 0.2f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        LevelMap* map = Play(BoardB());
        DragCells(3, -2);
        c.enter(*this, map);
        const std::vector<MovementRecord> records = map->MovementRecords();
        const Map board = map->Map();
        const std::vector<Car> cars = *board.cars;
        map->Undo();
        EXPECT_EQ(map->MovementRecords().size(), records.size());
        EXPECT_EQ(*map->Map().cars, cars);
        if (c.state == std::string("automatic hint") || c.state == std::string("driving out") ||
            c.state == std::string("dragging") || c.state == std::string("not playing")) {
            EXPECT_FALSE(records.empty()) << "the state should hold something to undo";
        }
        Settle();
    }
}

}  // namespace
}  // namespace ParkingTest
