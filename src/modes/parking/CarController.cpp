/*
 * Moves one car of the lot: it follows the finger along the car's axis, picks a cell on release
 * and animates the slide there. The start of a drag measures the free room once, dragging is
 * clamped to it, and the release turns position plus fling into a cell and hands it to the
 * LevelMap. SlideTo runs the animation, and OnMovementDone, passed along as the arrival callback,
 * settles the win or plays the closing effects. prvCar holds the car as it was before the current
 * move, so comparing it with Car() shows whether a move happened. Init has to run first, since it
 * sets the index, transform and map the rest relies on.
 */
#include "modes/parking/CarController.h"

#include <cmath>

#include "modes/parking/CarBody.h"
#include "modes/parking/CarEffects.h"
#include "modes/parking/CarMotion.h"
#include "modes/parking/GameplayController_Lotrix.h"
#include "modes/parking/LevelMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/Haptics.h"
#include "rules/parking/MovementRecord.h"

namespace Gameplays::Lotrix {

namespace {

// Release slides: a snap to the cell, the drive out through the exit, an undo, a hint step.
constexpr float kSnapSeconds = 0.33f;
constexpr float kSnapOvershoot = 1.33f;
constexpr float kDriveOutSeconds = 1.5f;
constexpr float kUndoSeconds = 0.25f;
constexpr float kUndoOvershoot = 1.1f;
constexpr float kHintOvershoot = 1.25f;
// A release this close to the middle of two cells counts as exactly halfway (scene units are
// floats; a finger laid on the middle should not depend on rounding noise).
constexpr double kHalfwayTolerance = 1e-4;

// Exact halves go to the even cell, so 2.5 gives 2 and 3.5 gives 4; other values go to the
// nearest, so 2.6 gives 3.
int32_t RoundHalfToEven(double v) {
    const double lower = std::floor(v);
    const double fraction = v - lower;
    if (std::abs(fraction - 0.5) < kHalfwayTolerance) {
        const auto even = static_cast<int64_t>(lower);
        return static_cast<int32_t>(even % 2 == 0 ? even : even + 1);
    }
    return static_cast<int32_t>(std::llround(v));
}

// Compares position only, so it is meant for two states of the same car.
bool SameCell(const Car& a, const Car& b) {
    return a.column == b.column && a.row == b.row;
}

// The car moved along its axis to `value`.
Car AtSlidingCoordinate(Car car, int32_t value) {
    (car.IsHorizontal() ? car.column : car.row) = value;
    return car;
}

// Where a car driving out through the exit ends: past the right-hand edge of the lot.
Car OutOfTheLot(Car car, int32_t width) {
    car.column = width + 1;
    return car;
}

// DragDirection::None is on neither axis, so such a drag never moves a car.
bool OnAxis(const Car& car, DragDirection direction) {
    if (car.IsHorizontal()) {
        return direction == DragDirection::Left || direction == DragDirection::Right;
    }
    return direction == DragDirection::Up || direction == DragDirection::Down;
}

}  // namespace

// Stores what OnMovementDone needs for its effects once the car arrives. It relies on prvCar and
// `movement` still describing the state before the move. A drive out, or a release on the same
// cell, leaves slideHits_ false.
void CarController::NoteSlide(const Lotrix::Car& committed, bool drivesOut) {
    const bool horizontal = prvCar.IsHorizontal();
    const int32_t from = horizontal ? prvCar.column : prvCar.row;
    const int32_t to = horizontal ? committed.column : committed.row;
    slideHits_ = false;
    slideCells_ = std::abs(to - from);
    if (drivesOut || to == from) {
        return;
    }
    // Rows count downwards, world y runs up.
    const bool increasing = to > from;
    slideDirection_ = horizontal ? Engine::Vector2{increasing ? 1.0f : -1.0f, 0.0f}
                                 : Engine::Vector2{0.0f, increasing ? -1.0f : 1.0f};
    const int32_t room = horizontal ? (increasing ? movement.right : movement.left)
                                    : (increasing ? movement.down : movement.up);
    // Using up all the free room means the car ran into whatever limits it: from column 2 with 3
    // cells free to the right, ending at 5 is a hit, ending at 4 is not.
    slideHits_ = slideCells_ == room;
}

// World position of a point on the body, measured from the middle of the first child. `along` is a
// fraction of the car's length in `direction`: 0.5 is the leading end, -0.5 the rear. For a car 2
// cells long with cells 1 unit wide, 0.5 lies 1 unit ahead of the middle.
Engine::Vector3 CarController::BodyPoint(Engine::Vector2 direction, float along) const {
    if (trans == nullptr || levelMap_ == nullptr) {
        return {};
    }
    const Engine::Vector3 middle =
        trans->childCount() > 0 ? trans->GetChild(0)->localPosition() : Engine::Vector3{};
    const Engine::Vector2 cell = levelMap_->CellDistance();
    const float length = static_cast<float>(Car().length);
    const Engine::Vector3 local{middle.x + direction.x * cell.x * length * along,
                                middle.y + direction.y * cell.y * length * along, 0.0f};
    return trans->TransformPoint(local);
}

// Looks the car up in the map on every call instead of keeping a copy, so it shows the map's
// current state. Without a map or with an index out of range it returns a default car; that one is
// static so the reference stays valid.
const Lotrix::Car& CarController::Car() const {
    static const Lotrix::Car kNone;
    if (levelMap_ == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= levelMap_->Map().CarCount()) {
        return kNone;
    }
    return (*levelMap_->Map().cars)[static_cast<std::size_t>(index)];
}

void CarController::Init(int32_t carIndex) {
    index = carIndex;
    trans = transform();
    levelMap_ = gameObject()->GetComponentInParent<LevelMap>();
    // Needs index and levelMap_ from the lines above. Equal to Car(), it means no move is pending.
    prvCar = Car();
    drivingOut = false;
    // The player's car keeps the body it has; the sprite lookup by length is for the others.
    if (isMainCar) {
        return;
    }
    if (auto* controller = GameplayController_Lotrix::Instance()) {
        if (auto sprite = controller->GetCarSprite(Car().length)) {
            SetBodySprite(*sprite);
        }
    }
}

void CarController::SetBodySprite(const std::string& sprite) {
    // Remembered even when there is no child yet to show it.
    bodySprite = sprite;
    if (trans == nullptr || trans->childCount() == 0) {
        return;
    }
    if (auto* body = trans->GetChild(0)->gameObject()->GetComponent<CarBody>()) {
        body->SetSprite(sprite);
    }
}

// Fixes the reference values for the whole drag: the car's and the finger's starting points, the
// start time and the reachable range. Later steps work from these rather than from the previous
// frame, so errors do not add up.
void CarController::OnPointerStartDrag(LevelMap* levelMap, Engine::Vector2 pointerWorld) {
    isDragging = true;
    draggedDust_ = false;
    const Engine::Vector3 local = trans->localPosition();
    currentPosition = {local.x, local.y};
    startPointerTime = Engine::Time::time();
    startPointerPos = levelMap->PointerToLevel(pointerWorld);
    movement = levelMap->Map().CalculateMovement(index);
    const Engine::Vector2 cell = levelMap->CellDistance();
    const float xMin = currentPosition.x - cell.x * static_cast<float>(movement.left);
    const float xMax = currentPosition.x + cell.x * static_cast<float>(movement.right);
    // Rows count downwards while y runs up, so the free cells below extend the minimum and those
    // above the maximum.
    const float yMin = currentPosition.y - cell.y * static_cast<float>(movement.down);
    const float yMax = currentPosition.y + cell.y * static_cast<float>(movement.up);
    rect = Engine::Rect{xMin, yMin, xMax - xMin, yMax - yMin};
    if (auto* controller = GameplayController_Lotrix::Instance()) {
        controller->PlayAudio_("Car Select");
    }
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::Selection);
}

void CarController::OnPointerDrag(const CarDrag& g) {
    if (!isDragging || !OnAxis(Car(), g.direction) || levelMap_ == nullptr) {
        return;
    }
    const Engine::Vector2 pointer = levelMap_->PointerToLevel(g.worldPosition);
    Engine::Vector3 position = trans->localPosition();
    if (Car().IsHorizontal()) {
        // The car shifts by as much as the finger has moved instead of jumping to it, so it can be
        // gripped at any point.
        position.x = Engine::Mathf::Clamp(currentPosition.x + (pointer.x - startPointerPos.x),
                                          rect.xMin(), rect.xMax());
    } else {
        position.y = Engine::Mathf::Clamp(currentPosition.y + (pointer.y - startPointerPos.y),
                                          rect.yMin(), rect.yMax());
    }
    position.z = 0.0f;
    trans->SetLocalPosition(position);
    // The car sets off under the finger: once per drag, dust from its rear.
    const Engine::Vector3 moved{position.x - currentPosition.x, position.y - currentPosition.y,
                                0.0f};
    const float distance = moved.magnitude();
    // A fifth of a cell's width filters out a trembling finger, and it keeps the distance above
    // zero for the division below. The flag set here also tells SlideTo not to raise dust again on
    // release.
    if (!draggedDust_ && distance > 0.2f * levelMap_->CellDistance().x) {
        draggedDust_ = true;
        const Engine::Vector2 direction{moved.x / distance, moved.y / distance};
        CarEffects::SetOff(BodyPoint(direction, -0.5f), direction);
    }
}

// Maps the position's share of the range onto the reachable cells and rounds. For a car at column
// 3 with 1 free cell left and 2 right, and a range of 2 to 5, position 4.4 gives t = 0.8 and 2 + 3
// * 0.8 = 4.4, hence column 4. The clamp keeps a strong fling within the free room.
int32_t CarController::SnapValue(const Lotrix::Car& car, const Lotrix::Movement& movement,
                                 const Engine::Rect& range, float position) {
    if (car.IsHorizontal()) {
        // With no room the range has zero width, and the division below would be by zero.
        if (movement.left == 0 && movement.right == 0) {
            return car.column;
        }
        const double p = Engine::Mathf::Clamp(position, range.xMin(), range.xMax());
        const double t = (p - range.xMin()) / (range.xMax() - range.xMin());
        const double from = car.column - movement.left;
        const double to = car.column + movement.right;
        return RoundHalfToEven(from + (to - from) * std::clamp(t, 0.0, 1.0));
    }
    if (movement.up == 0 && movement.down == 0) {
        return car.row;
    }
    const double p = Engine::Mathf::Clamp(position, range.yMin(), range.yMax());
    // Flipped because the top of the range is the lowest row. For row 2 with 2 free cells up and 1
    // down, and a range of -1 to 2, y = 1.2 gives t of about 0.27, or 0.8 in rows, hence row 1.
    const double t = 1.0 - (p - range.yMin()) / (range.yMax() - range.yMin());
    const double from = car.row - movement.up;
    const double to = car.row + movement.down;
    return RoundHalfToEven(from + (to - from) * std::clamp(t, 0.0, 1.0));
}

void CarController::OnPointerEndDrag(LevelMap* levelMap, const CarDrag& g) {
    if (!isDragging) {
        return;
    }
    isDragging = false;
    float duration = Engine::Time::time() - startPointerTime;
    // A release in the same frame as the press would divide by zero below.
    if (duration <= 0.0f) {
        duration = 0.1f;
    }
    // Has to be taken before ApplySlide, as the record, the effects and the comparison further
    // down need the cell the car came from.
    prvCar = Car();
    const Engine::Vector2 pointer = levelMap->PointerToLevel(g.worldPosition);
    const Engine::Vector3 position = trans->localPosition();
    const bool horizontal = prvCar.IsHorizontal();
    const float moved = horizontal ? pointer.x - startPointerPos.x : pointer.y - startPointerPos.y;
    // Despite the name this serves as an offset added to the position: dragging 3 units in 0.5
    // seconds carries the car 0.6 units further.
    speed = moved / duration / 10.0f;
    value = SnapValue(prvCar, movement, rect, (horizontal ? position.x : position.y) + speed);

    // Once the exit is open, any release of the player's car drives it out, even a tap. In a
    // tutorial level only the tutorial's cell is taken; anything else snaps back.
    const bool drivesOut = isMainCar && levelMap->CanWin();
    const Lotrix::Car& tutCar = levelMap->TutCar();
    const bool tutorialCell = value == (horizontal ? tutCar.column : tutCar.row);
    const bool taken = !levelMap->IsTutLevel() || drivesOut || tutorialCell;
    const Lotrix::Car committed = taken ? AtSlidingCoordinate(prvCar, value) : prvCar;
    // Comes before ApplySlide, whose arrival callback reads what is stored here.
    NoteSlide(committed, drivesOut);
    // Set before the slide so that OnMovementDone finds the win already under way and does not
    // start a second drive out.
    if (drivesOut) {
        levelMap->SetDoWin(true);
    }
    // Called even when the cell is unchanged, since the car may stand between cells and has to
    // slide back.
    levelMap->ApplySlide(index, committed, drivesOut ? SlideKind::DriveOut : SlideKind::Release,
                         [this] { OnMovementDone(); });
    if (drivesOut) {
        if (auto* controller = GameplayController_Lotrix::Instance()) {
            controller->PlayAudio_("Car Move End");
        }
    }

    const Lotrix::Car shown = drivesOut ? OutOfTheLot(committed, levelMap->Map().width) : committed;
    // A drive out ends at column width + 1, so it counts as a move even when the car was only
    // tapped. A release on the old cell adds no record and no move.
    if (!SameCell(shown, prvCar)) {
        // The record takes the old cell and the move count as they stand before Movement is told
        // of this move.
        levelMap->AddNowMovementRecord(MovementRecord(index, prvCar, levelMap->MovementCount()));
        levelMap->Movement(shown);
        levelMap->SetHint();
        levelMap->FindTut();
    }
}

void CarController::ReleaseInPlace(LevelMap* levelMap) {
    if (!isDragging) {
        return;
    }
    // The finger is taken to be back where it came down: no fling, the car snaps to the cell
    // nearest to where it stands.
    const Engine::Vector3 world = levelMap->transform()->TransformPoint(
        Engine::Vector3{startPointerPos.x, startPointerPos.y, 0.0f});
    // Passed as a world point because OnPointerEndDrag converts it back to level space, where the
    // finger's shift becomes zero. The rule for an open exit still applies, so the player's car
    // drives out here too.
    OnPointerEndDrag(levelMap, CarDrag{{world.x, world.y}, DragDirection::None});
}

// Runs when a released car has arrived. A car that came back to its old cell without driving out
// ends here, with no win check, effect or haptic.
void CarController::OnMovementDone() {
    if (levelMap_ == nullptr || (!drivingOut && SameCell(Car(), prvCar))) {
        return;
    }
    // The last column, width - 1, is the exit cell: column 5 in a lot 6 wide.
    if (isMainCar && (drivingOut || Car().column >= levelMap_->Map().width - 1)) {
        if (!levelMap_->DoWin()) {
            // The way was clear from the start, so the exit never opened: the car reached the
            // exit cell with an ordinary slide and now drives on out of the lot.
            levelMap_->SetDoWin(true);
            // The empty callback keeps this second slide from coming back here, so WinGame below
            // is called once, as the car sets off.
            levelMap_->ApplySlide(index, Car(), SlideKind::DriveOut, {});
            if (auto* controller = GameplayController_Lotrix::Instance()) {
                controller->PlayAudio_("Car Move End");
            }
        }
        levelMap_->WinGame();
    } else {
        levelMap_->CheckCanWin();
        // A slide that used all its room gets an impact at the leading end; a shorter one gets a
        // stop effect near the rear.
        if (slideHits_) {
            CarEffects::Impact(BodyPoint(slideDirection_, 0.5f), slideDirection_, slideCells_);
        } else if (slideCells_ > 0) {
            CarEffects::Stop(BodyPoint(slideDirection_, -0.45f), slideDirection_);
        }
    }
    // Cleared so that a later arrival cannot replay this slide's effects.
    slideHits_ = false;
    slideCells_ = 0;
    Sdk::Haptics::PlayPreset(Sdk::HapticPreset::LightImpact);
}

void CarController::KickUpDust(Engine::Vector3 to) const {
    const Engine::Vector3 delta = to - trans->localPosition();
    const float distance = delta.magnitude();
    // Too short a way to deserve dust, and a zero distance has no direction to divide out.
    if (distance < 0.05f) {
        return;
    }
    const Engine::Vector2 direction{delta.x / distance, delta.y / distance};
    CarEffects::SetOff(BodyPoint(direction, -0.5f), direction);
}

// Animates the car from where it stands to `target`; a drive out goes past the edge instead.
// `arrived` runs at the end of the move.
void CarController::SlideTo(const Lotrix::Car& target, SlideKind kind,
                            std::function<void()> arrived) {
    // An earlier slide still running would go on setting the same position.
    CarMotion::Kill(trans);
    drivingOut = kind == SlideKind::DriveOut;
    if (kind != SlideKind::Release && kind != SlideKind::DriveOut) {
        // Undo and the hints move the car without a move of the player's to finish.
        prvCar = target;
    }
    const Engine::Vector3 to = levelMap_->GetCarPosition(
        drivingOut ? OutOfTheLot(target, levelMap_->Map().width) : target);
    // A released car raised its dust when the finger set it off.
    if (kind != SlideKind::Place && !(kind == SlideKind::Release && draggedDust_)) {
        // Called before the slide starts, because the direction is measured from the car's present
        // position.
        KickUpDust(to);
    }
    switch (kind) {
        case SlideKind::Release:
            CarMotion::SlideLocal(trans, to, kSnapSeconds, MotionEase::OutBack, kSnapOvershoot,
                                  std::move(arrived));
            return;
        case SlideKind::DriveOut:
            CarMotion::SlideLocal(trans, to, kDriveOutSeconds, MotionEase::OutBack, kSnapOvershoot,
                                  std::move(arrived));
            return;
        case SlideKind::Undo:
            CarMotion::SlideLocal(trans, to, kUndoSeconds, MotionEase::OutBack, kUndoOvershoot,
                                  std::move(arrived));
            return;
        case SlideKind::Hint:
            CarMotion::SlideLocal(trans, to, kSnapSeconds, MotionEase::OutBack, kHintOvershoot,
                                  std::move(arrived));
            return;
        case SlideKind::Place:
            // No animation, so `arrived` runs before SlideTo returns, unlike in the other kinds.
            trans->SetLocalPosition(to);
            if (arrived) {
                arrived();
            }
            return;
    }
}

// Passes no callback, so an undo skips OnMovementDone and adds no movement record here.
void CarController::Undo(LevelMap* levelMap, const Lotrix::Car& target) {
    levelMap->ApplySlide(index, target, SlideKind::Undo, {});
}

// Puts the car on its cell at once, without slide, dust or record.
void CarController::SetHintAuto(LevelMap* levelMap, const Lotrix::Car& target) {
    levelMap->ApplySlide(index, target, SlideKind::Place, {});
}

// Plays a hint step as a recorded move. The old cell is recorded before the slide; Movement and
// the next hint step wait for arrival, so the steps follow one another. Reaching the exit column
// wins directly, without a drive out. The callback holds plain pointers to this car and the map,
// so both must outlive the slide.
void CarController::HintAutoMovement(LevelMap* levelMap, const Lotrix::Car& target) {
    levelMap->AddNowMovementRecord(MovementRecord(index, Car(), levelMap->MovementCount()));
    levelMap->ApplySlide(index, target, SlideKind::Hint, [this, levelMap] {
        levelMap->Movement(Car());
        levelMap->SetHintAuto();
        if (isMainCar && Car().column >= levelMap->Map().width - 1) {
            levelMap->WinGame();
        }
    });
}

}  // namespace Gameplays::Lotrix
