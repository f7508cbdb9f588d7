#pragma once

#include <functional>
#include <string>

#include "modes/parking/CarDrag.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "rules/parking/Car.h"
#include "rules/parking/Movement.h"

namespace Gameplays::Lotrix {

class LevelMap;

// How a car goes to the cell its level map gave it.
enum class SlideKind {
    Release,   // a drag or a flick let go: the snap to the cell
    DriveOut,  // the player's car out through the open exit (the board keeps its last cell)
    Undo,      // back to the cell before a move
    Hint,      // one slide of the automatic hint
    Place,     // there at once (the automatic hint's reset to the start layout)
};

// One car of a parking level: it follows the finger along its axis while dragged, snaps to a
// cell on release (further on a quick flick), and slides back on undo or to the automatic
// hint's cell. Its cells are the live board's: every move goes through LevelMap::ApplySlide,
// which changes the board and then has the car slide. Its first child carries the body sprite.
class CarController : public Engine::Component {
  public:
    int32_t Index() const { return index; }
    bool IsMainCar() const { return isMainCar; }
    void SetIsMainCar(bool value) { isMainCar = value; }
    // The car's cells on the live board (an empty car before the level map has set it up).
    const Lotrix::Car& Car() const;
    // The cells before the current slide.
    const Lotrix::Car& PrvCar() const { return prvCar; }
    // Driving out of the lot through the open exit (its board cells stay the last ones).
    bool IsDrivingOut() const { return drivingOut; }
    bool IsDragging() const { return isDragging; }
    // The area the car's position may take during the current drag.
    const Engine::Rect& DragRect() const { return rect; }
    // The body sprite picked for the car (the player's car shows its skin instead).
    const std::string& BodySprite() const { return bodySprite; }

    // Caches the index and the transform and picks a random body of the car's length.
    virtual void Init(int32_t index);
    // A finger came down on the car: remember where, and how far it may go.
    void OnPointerStartDrag(LevelMap* levelMap, Engine::Vector2 pointerWorld);
    // The finger moved: follow it along the car's axis within the free cells.
    void OnPointerDrag(const CarDrag& g);
    // The finger lifted: snap to a cell (commit rules of the level), slide there, count it.
    void OnPointerEndDrag(LevelMap* levelMap, const CarDrag& g);
    // Ends a drag as a release where the car stands, with no fling (a hint takes over).
    void ReleaseInPlace(LevelMap* levelMap);
    // Slides back to `car` (an undone move).
    void Undo(LevelMap* levelMap, const Lotrix::Car& car);
    // Jumps to `car` at once (the automatic hint's reset to the start layout).
    void SetHintAuto(LevelMap* levelMap, const Lotrix::Car& car);
    // Slides to `car` as one step of the automatic hint.
    void HintAutoMovement(LevelMap* levelMap, const Lotrix::Car& car);
    // A slide ended: win when the player's car is at the exit, else test the exit.
    void OnMovementDone();
    // Starts the motion to `target` (the board already holds it); only LevelMap::ApplySlide
    // calls this. `arrived` runs when the car is there.
    void SlideTo(const Lotrix::Car& target, SlideKind kind, std::function<void()> arrived);

    // The snapped cell for a release at `position` (x for a horizontal car, y for a vertical
    // one) within `range`, from the car's cell and its free cells; halves go to the even cell.
    static int32_t SnapValue(const Lotrix::Car& car, const Lotrix::Movement& movement,
                             const Engine::Rect& range, float position);

    std::string TypeName() const override { return "CarController"; }

  protected:
    // Shows a body sprite on the first child.
    void SetBodySprite(const std::string& sprite);
    // A world point on the car's body: its middle moved by `along` car-lengths in `direction`
    // (half a length reaches its front or rear edge).
    Engine::Vector3 BodyPoint(Engine::Vector2 direction, float along) const;
    // Remembers how the release slide to `committed` goes (a drive-out is no slide here).
    void NoteSlide(const Lotrix::Car& committed, bool drivesOut);
    // Dust from the rear of a car setting off towards local position `to`.
    void KickUpDust(Engine::Vector3 to) const;

    int32_t index = 0;
    bool isMainCar = false;
    Lotrix::Car prvCar;
    bool drivingOut = false;
    Engine::Transform* trans = nullptr;
    LevelMap* levelMap_ = nullptr;
    bool isDragging = false;
    Engine::Vector2 currentPosition;
    float startPointerTime = 0.0f;
    Engine::Vector2 startPointerPos;
    Engine::Rect rect;
    Lotrix::Movement movement;
    float speed = 0.0f;
    int32_t value = 0;
    std::string bodySprite;
    // The player's current slide, for its dust and its impact: the way it goes (world), the
    // cells it covers, and whether it runs up against a car or the wall.
    Engine::Vector2 slideDirection_;
    int32_t slideCells_ = 0;
    bool slideHits_ = false;
    bool draggedDust_ = false;  // this drag has raised its dust
};

}  // namespace Gameplays::Lotrix
