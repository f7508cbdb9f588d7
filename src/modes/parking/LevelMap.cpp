/*
 * Runs one parking level between the pointer, the cars and the board. A press picks a car with a
 * short physics cast, swipes and the release are passed on to that car, and finished moves are
 * counted and tested against the exit. Board and car list share one index order, so an index from
 * either works for both. movementCount doubles as the position in a solution: hints and tutorial
 * compare the live board with Moves[movementCount + 1]. The flags doWin, isHinting and isHintAuto
 * shut out dragging, undo and new hints during a win, a solve or a replay.
 */
#include "modes/parking/LevelMap.h"

#include <string>

#include "levels/parking/LevelFile.h"
#include "modes/parking/CarController.h"
#include "modes/parking/CarEffects.h"
#include "modes/parking/CarMotion.h"
#include "modes/parking/ExitArrow.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/MainCarController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/sdk/Haptics.h"
#include "presentation/MyListener/Mouse/MyMouseListener.h"
#include "rules/parking/ParkingSolver.h"
#include "rules/parking/SolutionStep.h"

namespace Gameplays::Lotrix {

namespace {

// WinGame scales the level root to kWinScale over kWinScaleSeconds. The InBack ease first moves a
// little the opposite way, so the lot swells before it shrinks, and kWinScaleOvershoot sets how
// far.
constexpr float kWinScale = 0.75f;
constexpr float kWinScaleSeconds = 0.5f;
constexpr float kWinScaleOvershoot = 1.25f;

Engine::Vector2 ToVector(const LevelFile::Vector2& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// A board with a car array of its own, for a worker thread to read while the game goes on.
Lotrix::Map DetachedCopy(const Lotrix::Map& map) {
    // Copying the map alone is not enough, because cars is reached through a pointer. The next
    // line gives the copy its own array, and a missing array becomes an empty one.
    Lotrix::Map copy = map;
    copy.cars = MakeCars(map.cars ? *map.cars : std::vector<Car>{});
    return copy;
}

}  // namespace

void LevelMap::SetLevelData(const LevelFile::Level& level) {
    // The live board gets its own car array, so it does not share one with the level data. The
    // stored solution is a shared pointer and stays common to both.
    map = DetachedCopy(level.map);
    preMapSolution = level.preMapSolution;
    bestMove = level.bestMove;
    star1 = level.star1;
    star2 = level.star2;
    difficulty = level.difficulty;
    isTutLevel = level.isTutLevel;
    cellSize = ToVector(level.cellSize);
    spaceDistance = ToVector(level.spaceDistance);
    centerPos = ToVector(level.centerPos);
}

namespace {

Engine::Vector2 PointerWorld() {
    const Engine::Vector3 world =
        MyManager::MyListener::Mouse::MyMouseListener::GetMouse_WorldPoint_Handle();
    return {world.x, world.y};
}

DragDirection ToDirection(Engine::SwipeDirection direction) {
    switch (direction) {
        case Engine::SwipeDirection::Left:
            return DragDirection::Left;
        case Engine::SwipeDirection::Right:
            return DragDirection::Right;
        case Engine::SwipeDirection::Up:
            return DragDirection::Up;
        case Engine::SwipeDirection::Down:
            return DragDirection::Down;
        // None leaves the switch and ends at the return below, as would a value outside the listed
        // ones.
        case Engine::SwipeDirection::None:
            break;
    }
    return DragDirection::None;
}

}  // namespace

// Clears a drag flag left from an earlier enable and connects the three input sources. The
// callbacks capture this, so OnDisable has to reset the handles. Without a mouse listener or its
// event there is no pointer-down, and so no car can be picked by touch.
void LevelMap::OnEnable() {
    isDragging = false;
    using MyManager::MyListener::Mouse::MyMouseListener;
    if (MyMouseListener* listener = MyMouseListener::Instance()) {
        if (auto* down = listener->OnMouseDownEvent()) {
            pointerDown_ = down->Subscribe([this] { OnPointerStartDrag(); });
        }
    }
    Engine::GestureRecognizer& gestures = Engine::GestureRecognizer::Main();
    swiped_ = gestures.swiped.Subscribe([this](const Engine::Gesture& g) { OnPointerDrag(g); });
    touchUp_ =
        gestures.touchUp.Subscribe([this](const Engine::Gesture& g) { OnPointerEndDrag(g); });
}

void LevelMap::OnDisable() {
    pointerDown_ = {};
    swiped_ = {};
    touchUp_ = {};
}

void LevelMap::OnPointerStartDrag() {
    OnPointerStartDrag(PointerWorld());
}

void LevelMap::OnPointerDrag(const Engine::Gesture& g) {
    OnPointerDrag(CarDrag{PointerWorld(), ToDirection(g.direction)});
}

void LevelMap::OnPointerEndDrag(const Engine::Gesture& g) {
    OnPointerEndDrag(CarDrag{PointerWorld(), ToDirection(g.direction)});
}

bool LevelMap::IsGamePlaying() const {
    return GameplayController_Lotrix::IsPlaying();
}

void LevelMap::CreateLevel() {
    GameplayLevelMapAbstract::CreateLevel();
    movementRecords.clear();
    // Each car learns its place in the list. That number must equal its place in map.cars, since
    // ApplySlide uses one index for both.
    for (std::size_t i = 0; i < carControllers.size(); ++i) {
        carControllers[i]->Init(static_cast<int32_t>(i));
    }
    // The player's car is expected at index 0. The cast gives null when there are no cars or the
    // first one is of another type, and the later uses test for that.
    mainCarController =
        carControllers.empty() ? nullptr : dynamic_cast<MainCarController*>(carControllers[0]);
    if (mainCarController != nullptr) {
        mainCarController->DeactiveFinishEffect();
    }
    isHint = false;
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Warning);
}

void LevelMap::StartLevel(bool /*playImmediately*/) {
    // The exit is tested after moves only, not at the start: a level whose way is clear from
    // the start shows it with the first move (or the player's car reaches the exit by itself).
    FindTut();
}

Engine::Vector3 LevelMap::GetCarPosition(const Lotrix::Car& car) const {
    const Engine::Vector2 cell = CellDistance();
    // Columns grow to the right and rows grow downwards, hence the minus before cell.y. With a
    // cell distance of 2 and a centre of (3, -3), column 2, row 1 gives x = 4 - 3 = 1 and y = -2 +
    // 3 = 1.
    return Engine::Vector3{cell.x * static_cast<float>(car.column) - centerPos.x,
                           -cell.y * static_cast<float>(car.row) - centerPos.y, 0.0f};
}

Engine::Vector2 LevelMap::PointerToLevel(Engine::Vector2 world) const {
    // The inverse transform takes out the root's own placement and scale, so the result can be
    // compared with positions from GetCarPosition.
    const Engine::Vector3 local = transform()->InverseTransformPoint(Engine::Vector3{world});
    return {local.x, local.y};
}

void LevelMap::ApplySlide(int32_t index, const Lotrix::Car& target, SlideKind kind,
                          std::function<void()> arrived) {
    // The index has to fit both the car list and the board. Otherwise nothing moves and arrived is
    // dropped without being called, so a caller must not count on it after a bad index.
    if (index < 0 || static_cast<std::size_t>(index) >= carControllers.size() ||
        static_cast<std::size_t>(index) >= map.CarCount()) {
        Engine::Debug::LogError("ApplySlide: no car " + std::to_string(index));
        return;
    }
    // The board is written before the slide starts, because the car reads its cells from the
    // board. During the animation the board therefore already holds the target.
    map.ChangeCar(index, target);
    carControllers[static_cast<std::size_t>(index)]->SlideTo(target, kind, std::move(arrived));
}

// --- input ---------------------------------------------------------------------------------

void LevelMap::OnPointerStartDrag(Engine::Vector2 pointerWorld) {
    if (doWin || isHinting || isHintAuto || isDragging || !IsGamePlaying()) {
        return;
    }
    // The pointer's ray from the play field's camera meets the lot at this world point; a
    // short cast there finds the car under the finger.
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(pointerWorld, Engine::Vector2::up() * 0.01f, 0.01f, car_LM);
    if (!hit) {
        return;
    }
    // A selection can outlive its drag, since OnEnable clears isDragging but not selectCar. The
    // old car is released here, with no direction, before another one is picked.
    if (selectCar != nullptr) {
        selectCar->OnPointerEndDrag(this, CarDrag{pointerWorld, DragDirection::None});
        selectCar = nullptr;
    }
    // The collider may sit on a child of the car object, so the search goes up through the
    // parents. The guided hint admits only the hinted car and a tutorial only the car at tutIndex.
    // A tutIndex of -1 matches no car, as indices start at 0.
    auto* car = hit.collider->gameObject()->GetComponentInParent<CarController>();
    if (car == nullptr || (isHint && car->Index() != hintIndex) ||
        (isTutLevel && car->Index() != tutIndex)) {
        return;
    }
    isDragging = true;
    car->OnPointerStartDrag(this, pointerWorld);
    selectCar = car;
}

void LevelMap::OnPointerDrag(const CarDrag& g) {
    if (doWin || isHinting || isHintAuto || !isDragging) {
        return;
    }
    if (selectCar == nullptr) {
        isDragging = false;
        Engine::Debug::LogError("Select Car == null");
        return;
    }
    selectCar->OnPointerDrag(g);
}

void LevelMap::OnPointerEndDrag(const CarDrag& g) {
    if (doWin || isHinting || isHintAuto || !isDragging) {
        return;
    }
    isDragging = false;
    if (selectCar == nullptr) {
        Engine::Debug::LogError("Select Car == null");
        return;
    }
    // The drag state is cleared before the car handles its release, so whatever the car calls back
    // from there sees no drag under way.
    CarController* car = selectCar;
    selectCar = nullptr;
    car->OnPointerEndDrag(this, g);
}

void LevelMap::EndDragInPlace() {
    // Without a drag there is no car to release, and the call only clears the selection. As in a
    // normal release, the state is cleared before the car is told.
    CarController* car = isDragging ? selectCar : nullptr;
    isDragging = false;
    selectCar = nullptr;
    if (car != nullptr) {
        car->ReleaseInPlace(this);
    }
}

void LevelMap::Undo() {
    if (doWin || isTutLevel || isHint || isHinting || isHintAuto || isDragging ||
        !IsGamePlaying() || movementRecords.empty()) {
        return;
    }
    // The record is copied before pop_back, which would destroy the element. A record with an
    // index outside the car list is used up without changing the count.
    const MovementRecord record = movementRecords.back();
    movementRecords.pop_back();
    if (record.carIndex < 0 || record.carIndex >= static_cast<int32_t>(carControllers.size())) {
        return;
    }
    carControllers[static_cast<std::size_t>(record.carIndex)]->Undo(this, record.car);
    // The count stops at 0, so it never turns negative when there are more records than counted
    // moves.
    movementCount = movementCount > 0 ? movementCount - 1 : 0;
    RefreshPlayScreen();
    CheckCanWin();
}

// --- moves and the exit --------------------------------------------------------------------

void LevelMap::LogMovementCount() const {
    Engine::Debug::Diagnostic("Movement Count: " + std::to_string(movementCount));
}

void LevelMap::RefreshPlayScreen() {
    if (auto* controller = GameplayController_Lotrix::Instance()) {
        controller->RefreshPlayScreen();
    }
}

void LevelMap::Movement(const Lotrix::Car& newCar) {
    // In a hint mode only the hinted slide counts; the player's car driving out of the open
    // exit is not the hinted cell, so it does not count there either.
    const bool hintMode = isHint || isHintAuto;
    // The count also selects the next solution board, so counting any other slide here would make
    // the hint skip a step.
    if (!hintMode || newCar == hintCar) {
        ++movementCount;
    }
    LogMovementCount();
    RefreshPlayScreen();
}

bool LevelMap::CheckCanWin() {
    const bool before = canWin;
    canWin = map.CheckCanWin();
    Engine::Debug::Diagnostic(std::string("CanWin: ") + (canWin ? "True" : "False"));
    RefreshPlayScreen();
    // The effects below run only when the answer flips. canWin starts as false, so a first check
    // that finds the way blocked changes nothing, and repeated checks on an open way do not start
    // the sound again. The play screen is refreshed in either case.
    if (canWin == before) {
        return canWin;
    }
    auto* arrow = arrowSR_Trans ? arrowSR_Trans->gameObject()->GetComponent<ExitArrow>() : nullptr;
    auto* controller = GameplayController_Lotrix::Instance();
    if (canWin) {
        if (mainCarController != nullptr) {
            mainCarController->ActiveFinishEffect();
        }
        if (arrow != nullptr) {
            arrow->SetTrigger("Active");
        }
        if (controller != nullptr) {
            controller->PlayAudio_("Car Start");
        }
    } else {
        if (mainCarController != nullptr) {
            mainCarController->DeactiveFinishEffect();
        }
        if (arrow != nullptr) {
            arrow->SetTrigger("Deactive");
        }
    }
    return canWin;
}

void LevelMap::WinGame() {
    // won_ makes the win run once. doWin cannot serve as this guard, because SetDoWin lets other
    // code raise it before the win is carried out.
    if (won_) {
        return;
    }
    won_ = true;
    doWin = true;
    Engine::Debug::Diagnostic("Wingame");
    if (mainCarController != nullptr) {
        mainCarController->DeactiveFinishEffect();
        CarEffects::WinBurst(mainCarController->transform()->position());
    }
    CarMotion::ScaleTo(transform(), kWinScale, kWinScaleSeconds, MotionEase::InBack,
                       kWinScaleOvershoot);
    if (auto* controller = GameplayController_Lotrix::Instance()) {
        controller->WinGame();
    }
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Success);
}

void LevelMap::ChangeSkinPlayer() {
    if (mainCarController != nullptr) {
        mainCarController->ChangeSkinCar();
    }
}

// --- guided hint ---------------------------------------------------------------------------

void LevelMap::Hint() {
    if (doWin || isHinting || isHintAuto) {
        return;
    }
    // The drag has to end before the resets below, since the release may still record and count a
    // move. The count must be 0 when guiding starts: the solution is solved from the current
    // board, so Moves[1] is its first step.
    EndDragInPlace();
    movementRecords.clear();
    movementCount = 0;
    LogMovementCount();
    RefreshPlayScreen();
    wasHint = true;
    // Raised before the coroutine starts, so the player cannot drag or undo while the board is
    // being solved.
    isHinting = true;
    isHint = false;
    StartCoroutine(IEHint());
}

Engine::Routine LevelMap::IEHint() {
    auto handoff = std::make_shared<HintHandoff>();
    co_await Engine::WaitForFrame{};
    // The worker captures its own copy of the board and the shared handoff, but not this, so it
    // touches no member of the level.
    Engine::Task<void>::Run([handoff, board = DetachedCopy(map)] {
        std::shared_ptr<MapSolution> solution = FindSolutionBFS(board);
        std::lock_guard guard(handoff->lock);
        handoff->solution = std::move(solution);
        handoff->done = true;
    });
    co_await Engine::WaitForEndOfFrame{};
    for (;;) {
        {
            // The inner block releases the lock before the wait below. Held across the co_await,
            // it would keep the worker from storing its result.
            std::lock_guard guard(handoff->lock);
            if (handoff->done) {
                mapSolution = handoff->solution;
                break;
            }
        }
        co_await Engine::WaitForEndOfFrame{};
    }
    // Cleared before the result is looked at, so dragging opens again whether or not a solution
    // was found.
    isHinting = false;
    if (mapSolution == nullptr) {
        // Only a board that had no way out from the start gets here; hint mode stays off.
        isHint = false;
        Engine::Debug::LogWarning("Hint: no solution");
        if (auto* controller = GameplayController_Lotrix::Instance()) {
            controller->ShowMessage(kNoSolutionText);
        }
        co_return;
    }
    isHint = true;
    SetHint();
}

void LevelMap::SetHint() {
    if (!isHint || mapSolution == nullptr) {
        return;
    }
    // Moves[0] is the starting board. After two counted moves next is 3, the board after the third
    // slide. Past the last board, or when the boards do not differ, the previous hint stays in
    // place.
    const auto next = static_cast<std::size_t>(movementCount + 1);
    if (next >= mapSolution->Moves.size()) {
        return;
    }
    if (auto step = DiffSolutionStep(map, mapSolution->Moves[next])) {
        SetHintObj(step->newCar, step->oldCar);
    }
}

void LevelMap::SetHintObj(const Lotrix::Car& newCar, const Lotrix::Car& oldCar) {
    for (std::size_t i = 0; i < map.CarCount(); ++i) {
        // The step names a car by its old state, not by index, so the live board is searched for
        // an equal car. Without a match the hint is left unchanged.
        if ((*map.cars)[i] == oldCar) {
            hintIndex = static_cast<int32_t>(i);
            hintCar = newCar;
            return;
        }
    }
}

// --- automatic hint ------------------------------------------------------------------------

void LevelMap::HintAuto() {
    if (doWin || isHinting || isHintAuto) {
        return;
    }
    // The reset loop below reads the start board by controller index, so both must hold the same
    // number of cars. A missing or empty solution is refused here too, before any state changes.
    if (preMapSolution == nullptr || preMapSolution->Moves.empty() ||
        preMapSolution->Moves[0].CarCount() != carControllers.size()) {
        Engine::Debug::LogError("preMapSolution: Error");
        return;
    }
    EndDragInPlace();
    isHintAuto = true;
    wasHint = true;
    movementRecords.clear();
    movementCount = 0;
    LogMovementCount();
    RefreshPlayScreen();
    const Lotrix::Map& start = preMapSolution->Moves[0];
    for (std::size_t i = 0; i < carControllers.size(); ++i) {
        carControllers[i]->SetHintAuto(this, (*start.cars)[i]);
    }
    SetHintAuto();
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::SoftImpact);
}

void LevelMap::SetHintAuto() {
    if (!isHintAuto || preMapSolution == nullptr) {
        return;
    }
    const auto next = static_cast<std::size_t>(movementCount + 1);
    // Stops one slide early so the last one is left to the player. With five boards, counts 0, 1
    // and 2 play Moves[1] to Moves[3]. At count 3, next is 4 and 4 + 1 >= 5 ends the replay.
    if (next + 1 >= preMapSolution->Moves.size()) {
        isHintAuto = false;
        CheckCanWin();
        // The replay may have moved past the tutorial's step: point it at what is left.
        FindTut();
        Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Warning);
        return;
    }
    if (auto step = DiffSolutionStep(map, preMapSolution->Moves[next])) {
        SetHintAutoObj(step->newCar, step->oldCar);
    }
}

void LevelMap::SetHintAutoObj(const Lotrix::Car& newCar, const Lotrix::Car& oldCar) {
    for (std::size_t i = 0; i < map.CarCount(); ++i) {
        if ((*map.cars)[i] == oldCar) {
            hintIndex = static_cast<int32_t>(i);
            // Must be set before the slide starts: during a replay Movement counts only a slide
            // that matches hintCar, and without that count the replay would not advance.
            hintCar = newCar;
            carControllers[i]->HintAutoMovement(this, newCar);
            return;
        }
    }
}

// --- tutorial ------------------------------------------------------------------------------

void LevelMap::FindTut() {
    if (!isTutLevel) {
        return;
    }
    const auto next = static_cast<std::size_t>(movementCount + 1);
    // With no stored solution or no step left, the pointers are hidden. If the boards do not
    // differ, the present pointer stays.
    if (preMapSolution == nullptr || next >= preMapSolution->Moves.size()) {
        ShowTut(false, -1);
        return;
    }
    if (auto step = DiffSolutionStep(map, preMapSolution->Moves[next])) {
        SetTutIndex(step->newCar, step->oldCar);
    }
}

void LevelMap::SetTutIndex(const Lotrix::Car& newCar, const Lotrix::Car& oldCar) {
    // Reset first, so that a failed search leaves no car to pick instead of the one from the
    // previous step.
    tutIndex = -1;
    for (std::size_t i = 0; i < map.CarCount(); ++i) {
        if ((*map.cars)[i] == oldCar) {
            tutIndex = static_cast<int32_t>(i);
            tutCar = newCar;
            // The pointer children are ordered by step: at count 0 child 0 is shown for the slide
            // that leads to Moves[1].
            ShowTut(true, movementCount);
            return;
        }
    }
    ShowTut(false, -1);
}

void LevelMap::ShowTut(bool show, int32_t activeChild) {
    if (tut_Trans == nullptr) {
        return;
    }
    tut_Trans->gameObject()->SetActive(show);
    if (!show) {
        return;
    }
    // At most one child stays active. An activeChild beyond the last child hides them all.
    for (int k = 0; k < tut_Trans->childCount(); ++k) {
        tut_Trans->GetChild(k)->gameObject()->SetActive(k == activeChild);
    }
}

}  // namespace Gameplays::Lotrix
