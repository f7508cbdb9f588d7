// Dragging, snapping, flinging, undo and the exit watch of a parking level.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modes/parking/ExitArrow.h"
#include "modes/parking/LevelBuilder.h"
#include "modes/parking/MainCarController.h"
#include "parking/ParkingFixture.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider2D.h"

namespace ParkingTest {
namespace {

// Car 1 stands in the player's row; one cell up clears it. Car 2 has room on both sides.
LevelFile::Level BoardA() {
    return MakeLevel({H(0, 2), V(3, 1), H(1, 4)});
}

using CarControl = ParkingFixture;

TEST_F(CarControl, LevelFileBuildsNamedCarsOnTheCarLayerAtTheirCells) {
    ASSERT_TRUE(gameplay->CreateLevel(MyManager::GameCore::Gameplay::GameplayType::Lotrix, 0));
    LevelMap* map = controller->LevelMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->CarControllers().size(), map->Map().CarCount());
    for (std::size_t i = 0; i < map->CarControllers().size(); ++i) {
        CarController* car = map->CarControllers()[i];
        EXPECT_EQ(car->gameObject()->name(), "Car " + std::to_string(i));
        EXPECT_EQ(car->Index(), static_cast<int>(i));
        EXPECT_EQ(car->gameObject()->layer(), LevelBuilder::kCarLayer);
        EXPECT_NE(car->GetComponent<Engine::BoxCollider2D>(), nullptr);
        EXPECT_EQ(car->transform()->localPosition(), map->GetCarPosition(car->Car()));
        EXPECT_EQ(car->Car(), (*map->Map().cars)[i]);
    }
    EXPECT_NE(dynamic_cast<MainCarController*>(map->CarControllers()[0]), nullptr);
    EXPECT_EQ(map->GetMainCarController(), map->CarControllers()[0]);
    EXPECT_FALSE(map->GetMainCarController()->FinishEffectObj()->activeSelf());
    EXPECT_EQ(map->ArrowTrans()->gameObject()->GetComponent<ExitArrow>()->LastTrigger(),
              "Deactive");
    EXPECT_TRUE(map->IsTutLevel());
    EXPECT_EQ(map->TutTrans()->childCount(), map->PreMapSolution()->MoveCount);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Pack_0"), 1);
}

TEST_F(CarControl, TapOnAFreeCarSnapsItBackAndCountsNothing) {
    LevelMap* map = Play(BoardA());
    Drag(2, {0.0f, 0.0f}, 0.2f);
    EXPECT_EQ(CarAt(2)->Car(), H(1, 4));
    EXPECT_EQ(map->MovementCount(), 0);
    EXPECT_TRUE(map->MovementRecords().empty());
    Step(10);
    EXPECT_TRUE(Engine::Tween::IsTweening(CarAt(2)->transform()));
    Settle();
    EXPECT_EQ(LocalOf(2), map->GetCarPosition(H(1, 4)));
}

TEST_F(CarControl, ReleasedCarSnapsToTheNearestCellAndHalfwayGoesToTheEvenOne) {
    const Engine::Rect range{0.0f, 0.0f, 3.0f, 3.0f};
    struct Case {
        Car car;
        Movement movement;
        float position;
        int32_t expected;
    };
    const Case cases[] = {
        {H(1, 4), Movement(1, 2, 0, 0), 1.5f, 2},   // lerp 1.5: 2 is even
        {H(2, 4), Movement(1, 2, 0, 0), 1.5f, 2},   // lerp 2.5: 2 is even
        {H(2, 4), Movement(1, 2, 0, 0), 1.6f, 3},   // past the middle
        {H(2, 4), Movement(1, 2, 0, 0), -9.0f, 1},  // clamped to the left end
        {H(2, 4), Movement(1, 2, 0, 0), 99.0f, 4},  // clamped to the right end
        {H(2, 4), Movement(0, 0, 0, 0), 99.0f, 2},  // no room: its own cell
        {V(3, 1), Movement(0, 0, 1, 2), 3.0f, 0},   // top of the range: up
        {V(3, 1), Movement(0, 0, 1, 2), 0.0f, 3},   // bottom: down
        {V(3, 1), Movement(0, 0, 1, 2), 1.5f, 2},   // lerp 1.5: 2 is even
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CarController::SnapValue(c.car, c.movement, range, c.position), c.expected)
            << "car at " << c.car.column << "," << c.car.row << " released at " << c.position;
    }
}

TEST_F(CarControl, HalfwayDragReleaseGoesToTheEvenCell) {
    // Car 2 at column 1, room 1 left and 3 right: the range spans columns 0 to 4. A release
    // with the car exactly on column 2.5 (no fling: the finger came back to rest) picks 2.
    LevelMap* map = Play(BoardA());
    const Engine::Vector2 start = Middle(2);
    map->OnPointerStartDrag(start);
    const float halfway = map->CellDistance().x * 1.5f;
    Step(30);
    map->OnPointerDrag(CarDrag{start + Engine::Vector2{halfway, 0.0f}, DragDirection::Right});
    EXPECT_NEAR(LocalOf(2).x, map->GetCarPosition(H(1, 4)).x + halfway, 1e-4f);
    // The lift is reported where the finger came down, so no fling is added to the car's
    // halfway position.
    map->OnPointerEndDrag(CarDrag{start, DragDirection::Right});
    EXPECT_EQ(CarAt(2)->Car().column, 2);
}

TEST_F(CarControl, QuickFlickCarriesTheCarToTheEndOfItsRange) {
    LevelMap* map = Play(BoardA());
    Drag(2, {2.0f, 0.0f}, 0.1f);  // 2 units in 0.1 s add 2 more units
    EXPECT_EQ(CarAt(2)->Car().column, 4);
    EXPECT_EQ(map->MovementCount(), 1);

    LevelMap* again = Play(BoardA());
    Drag(2, {2.0f, 0.0f}, 1.0f);  // the same way slowly: where the finger went
    EXPECT_EQ(CarAt(2)->Car().column, 3);
    EXPECT_EQ(again->MovementCount(), 1);
}

TEST_F(CarControl, DraggedCarStopsAtBlockersAndNeverOverlapsAnother) {
    LevelMap* map = Play(BoardA());
    const Engine::Vector2 start = Middle(1);
    map->OnPointerStartDrag(start);
    const Engine::Rect& rect = CarAt(1)->DragRect();
    const float top = map->GetCarPosition(V(3, 0)).y;
    const float bottom = map->GetCarPosition(V(3, 4)).y;
    EXPECT_NEAR(rect.yMax(), top, 1e-4f);
    EXPECT_NEAR(rect.yMin(), bottom, 1e-4f);
    for (int i = 1; i <= 40; ++i) {
        Step();
        const float dy = (i % 2 ? 1.0f : -1.0f) * 0.4f * static_cast<float>(i);
        map->OnPointerDrag(CarDrag{start + Engine::Vector2{0.0f, dy},
                                   dy > 0 ? DragDirection::Up : DragDirection::Down});
        EXPECT_LE(LocalOf(1).y, top + 1e-4f);
        EXPECT_GE(LocalOf(1).y, bottom - 1e-4f);
        EXPECT_FLOAT_EQ(LocalOf(1).x, map->GetCarPosition(V(3, 1)).x);
    }
    // A sideways swipe leaves a vertical car where it is.
    const Engine::Vector3 before = LocalOf(1);
    map->OnPointerDrag(CarDrag{start + Engine::Vector2{3.0f, 0.0f}, DragDirection::Right});
    EXPECT_EQ(LocalOf(1), before);
}

TEST_F(CarControl, UndoAfterTheMoveThatOpenedTheExitClosesItAgain) {
    LevelMap* map = Play(BoardA());
    auto* arrow = map->ArrowTrans()->gameObject()->GetComponent<ExitArrow>();
    DragCells(1, -1);  // up one row: the player's row is clear
    ASSERT_EQ(CarAt(1)->Car(), V(3, 0));
    EXPECT_TRUE(map->CanWin());
    EXPECT_EQ(arrow->LastTrigger(), "Active");
    EXPECT_TRUE(map->GetMainCarController()->FinishEffectObj()->activeSelf());

    auto* animator = map->ArrowTrans()->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Active"));

    map->Undo();
    Settle();
    EXPECT_TRUE(animator->IsInState("Deactive"));
    EXPECT_EQ(CarAt(1)->Car(), V(3, 1));
    EXPECT_EQ((*map->Map().cars)[1], V(3, 1));
    EXPECT_EQ(LocalOf(1), map->GetCarPosition(V(3, 1)));
    EXPECT_FALSE(map->CanWin());
    EXPECT_EQ(arrow->LastTrigger(), "Deactive");
    EXPECT_FALSE(map->GetMainCarController()->FinishEffectObj()->activeSelf());
    EXPECT_EQ(map->MovementCount(), 0);
    EXPECT_TRUE(map->MovementRecords().empty());
}

TEST_F(CarControl, EveryWayOfMovingLeavesEachCarStandingOnItsBoardCell) {
    struct Case {
        const char* how;
        std::function<void(CarControl&, LevelMap*)> move;
    };
    const Case cases[] = {
        {"drag", [](CarControl& t, LevelMap*) { t.DragCells(2, 2); }},
        {"flick",
         [](CarControl& t, LevelMap*) {
             t.Drag(2, {0.6f, 0.0f}, 0.05f);
         }},
        {"undo",
         [](CarControl& t, LevelMap* map) {
             t.DragCells(2, 2);
             map->Undo();
         }},
        {"automatic hint",
         [](CarControl& t, LevelMap* map) {
             t.DragCells(2, 1);
             map->HintAuto();
             for (int i = 0; i < 600 && map->IsHintAuto(); ++i) {
                 t.Step();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        LevelMap* map = Play(BoardA());
        const std::vector<Car> start = *map->Map().cars;
        c.move(*this, map);
        Settle();
        for (std::size_t i = 0; i < map->CarControllers().size(); ++i) {
            const Car& onBoard = (*map->Map().cars)[i];
            EXPECT_EQ(map->CarControllers()[i]->Car(), onBoard) << "car " << i;
            EXPECT_EQ(LocalOf(static_cast<int>(i)), map->GetCarPosition(onBoard)) << "car " << i;
        }
        EXPECT_EQ(*map->Map().cars == start, std::string(c.how) == "undo");
        gameplay->ClearLevel(false);
    }
}

TEST_F(CarControl, OpenExitSendsThePlayersCarOutOnAnyReleaseAndWins) {
    LevelMap* map = Play(BoardA());
    std::vector<std::string> sounds;
    auto heard = controller->soundPlayed.Subscribe(
        [&sounds](const std::string& key) { sounds.push_back(key); });
    DragCells(1, -1);
    ASSERT_TRUE(map->CanWin());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Car Select", "Car Start"}));
    Drag(0, {-0.3f, 0.0f}, 0.3f);  // even a pull to the left
    EXPECT_EQ(sounds.back(), "Car Move End");
    EXPECT_TRUE(map->DoWin());
    // It drives past the edge; the board (and so the car's cells) keeps the cell it let go at.
    EXPECT_TRUE(CarAt(0)->IsDrivingOut());
    EXPECT_EQ(CarAt(0)->Car(), (*map->Map().cars)[0]);
    EXPECT_LT(CarAt(0)->Car().column, map->Map().width);
    Step(200);
    EXPECT_EQ(LocalOf(0), map->GetCarPosition(H(map->Map().width + 1, 2)));
    EXPECT_TRUE(Ended());
    EXPECT_EQ(map->MovementCount(), 2);
    EXPECT_NEAR(map->transform()->localScale().x, 0.75f, 1e-4f);
    // Nothing moves any more.
    map->OnPointerStartDrag(Middle(2));
    EXPECT_FALSE(map->IsDragging());
}

}  // namespace
}  // namespace ParkingTest
