#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gameplay/Abstract/GameplayLevelMapAbstract.h"
#include "modes/parking/CarController.h"
#include "modes/parking/CarDrag.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Subscription.h"
#include "platform/input/Gesture.h"
#include "rules/parking/Map.h"
#include "rules/parking/MapSolution.h"
#include "rules/parking/MovementRecord.h"

namespace Gameplays::Lotrix {

class MainCarController;
namespace LevelFile {
struct Level;
}

// One parking level: the live board, the cars that drive it, the drag of one car at a time,
// the move count and the undo list, the exit watch, the hints and the tutorial. Built from a
// level file by the LevelBuilder; lives on the level's root object.
class LevelMap : public MyManager::GameCore::Gameplay::Abstract::GameplayLevelMapAbstract {
  public:
    // --- level data (set by the builder) ---
    // Copies the board, the stored solution, the move limits, the tutorial flag and the layout.
    void SetLevelData(const LevelFile::Level& level);
    void SetCarControllers(std::vector<CarController*> cars) { carControllers = std::move(cars); }
    void SetArrow(Engine::Transform* arrow) { arrowSR_Trans = arrow; }
    void SetTutTrans(Engine::Transform* tut) { tut_Trans = tut; }
    void SetCarLayerMask(int mask) { car_LM = mask; }

    // --- level lifecycle (the mode controller calls these) ---
    // Readies the cars, finds the player's car and hides its finish effect.
    void CreateLevel() override;
    // Points the tutorial at its first step.
    void StartLevel(bool playImmediately) override;
    // The player's car reached the exit: shrink the lot and tell the mode controller.
    void WinGame() override;

    // --- input ---
    // While enabled the level hears the pointer relay's pointer-down (a pick) and the touch
    // recogniser's swipes (the drag) and touch-up (the release); the pointer's world point
    // comes from the relay.
    void OnPointerStartDrag();
    void OnPointerDrag(const Engine::Gesture& g);
    void OnPointerEndDrag(const Engine::Gesture& g);
    // The same with the pointer's world point given (what the three above come to).
    void OnPointerStartDrag(Engine::Vector2 pointerWorld);
    void OnPointerDrag(const CarDrag& g);
    void OnPointerEndDrag(const CarDrag& g);
    // Takes back the newest move.
    void Undo();

    // --- moves ---
    // The one way a car moves: the live board takes `target` for car `index`, then the car
    // goes there as `kind` says and `arrived` runs when it is there. Drags, flicks, the drive
    // out, undo, both hints and the tutorial all move cars through here; a car reads its cells
    // from the board. (A drive out keeps the car's last cells on the board.)
    void ApplySlide(int32_t index, const Lotrix::Car& target, SlideKind kind,
                    std::function<void()> arrived);

    // --- what the cars call ---
    void AddNowMovementRecord(const MovementRecord& record) { movementRecords.push_back(record); }
    // Counts a move (outside the guided hint, or a move onto the hinted cell).
    void Movement(const Lotrix::Car& newCar);
    // Whether the player's car has a free run to the exit; lights or dims the exit.
    bool CheckCanWin();
    // Cell to local position under the level root (the car's first cell).
    Engine::Vector3 GetCarPosition(const Lotrix::Car& car) const;
    // A world point in the level root's space (where the cars move).
    Engine::Vector2 PointerToLevel(Engine::Vector2 world) const;
    void ChangeSkinPlayer();

    // --- hints and tutorial ---
    // Starts the guided hint: solve the live board on a worker thread, then guide.
    void Hint();
    // Points the guided hint at its next step.
    void SetHint();
    // Resets the board to the start layout and replays the stored solution, all but the last
    // slide.
    void HintAuto();
    // Starts the next replayed slide, or ends the replay.
    void SetHintAuto();
    // Points the tutorial at its next step.
    void FindTut();

    // --- properties ---
    Lotrix::Map& Map() { return map; }
    const Lotrix::Map& Map() const { return map; }
    int32_t MovementCount() const { return movementCount; }
    int32_t BestMove() const { return bestMove; }
    int32_t Star1() const { return star1; }
    int32_t Star2() const { return star2; }
    // The level's difficulty score, 1 to 10 (0 for a level without one).
    int32_t Difficulty() const { return difficulty; }
    bool CanWin() const { return canWin; }
    bool WasHint() const { return wasHint; }
    bool DoWin() const { return doWin; }
    void SetDoWin(bool value) { doWin = value; }
    bool IsTutLevel() const { return isTutLevel; }
    const Lotrix::Car& TutCar() const { return tutCar; }
    void SetTutCar(const Lotrix::Car& value) { tutCar = value; }
    Engine::Vector2 CellDistance() const { return cellSize + spaceDistance; }
    bool IsDragging() const { return isDragging; }
    bool IsHint() const { return isHint; }
    bool IsHinting() const { return isHinting; }
    bool IsHintAuto() const { return isHintAuto; }
    int32_t HintIndex() const { return hintIndex; }
    const Lotrix::Car& HintCar() const { return hintCar; }
    int32_t TutIndex() const { return tutIndex; }
    const std::vector<MovementRecord>& MovementRecords() const { return movementRecords; }
    const std::vector<CarController*>& CarControllers() const { return carControllers; }
    MainCarController* GetMainCarController() const { return mainCarController; }
    CarController* SelectCar() const { return selectCar; }
    const std::shared_ptr<MapSolution>& PreMapSolution() const { return preMapSolution; }
    const std::shared_ptr<MapSolution>& GetMapSolution() const { return mapSolution; }
    Engine::Transform* ArrowTrans() const { return arrowSR_Trans; }
    Engine::Transform* TutTrans() const { return tut_Trans; }

    // What the player reads when the guided hint finds no way out of the board.
    static constexpr const char* kNoSolutionText =
        "No way out from here: this board cannot be solved. Try undoing or restarting the level.";

    std::string TypeName() const override { return "LevelMap"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // What the solve on the worker thread hands back, under its lock. Shared with the thread,
    // so a level cleared mid-solve leaves the thread writing into a record it still owns.
    struct HintHandoff {
        std::mutex lock;
        bool done = false;
        std::shared_ptr<MapSolution> solution;
    };

    Engine::Routine IEHint();
    void SetHintObj(const Lotrix::Car& newCar, const Lotrix::Car& oldCar);
    void SetHintAutoObj(const Lotrix::Car& newCar, const Lotrix::Car& oldCar);
    void SetTutIndex(const Lotrix::Car& newCar, const Lotrix::Car& oldCar);
    // The move count changed: the play screen's counter and buttons follow.
    void RefreshPlayScreen();
    void LogMovementCount() const;
    bool IsGamePlaying() const;
    // Ends a drag under way as a normal release at the car's own position.
    void EndDragInPlace();
    void ShowTut(bool show, int32_t activeChild);

    Engine::Subscription pointerDown_;
    Engine::Subscription swiped_;
    Engine::Subscription touchUp_;

    Lotrix::Map map;
    std::vector<CarController*> carControllers;
    MainCarController* mainCarController = nullptr;
    Engine::Vector2 cellSize;
    Engine::Vector2 spaceDistance;
    Engine::Vector2 centerPos;
    int car_LM = 1;
    bool isTutLevel = false;
    Engine::Transform* tut_Trans = nullptr;
    int32_t tutIndex = -1;
    Lotrix::Car tutCar;
    CarController* selectCar = nullptr;
    bool isDragging = false;
    bool canWin = false;
    bool doWin = false;
    bool won_ = false;
    int32_t movementCount = 0;
    std::vector<MovementRecord> movementRecords;
    int32_t bestMove = 0;
    int32_t star1 = 0;
    int32_t star2 = 0;
    int32_t difficulty = 0;
    std::shared_ptr<MapSolution> mapSolution;
    std::shared_ptr<MapSolution> preMapSolution;
    bool isHinting = false;
    bool isHint = false;
    bool isHintAuto = false;
    bool wasHint = false;
    int32_t hintIndex = -1;
    Lotrix::Car hintCar;
    Engine::Transform* arrowSR_Trans = nullptr;
};

}  // namespace Gameplays::Lotrix
