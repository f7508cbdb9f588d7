/*
 * Builds the object tree of a parking level from its data: the lot with its tiles, the exit arrow,
 * the cars and the tutorial pointers. BuildLevel parses a JSON level and passes it to Build, which
 * can also be called with data already read. The level map gets its data first, because the
 * positions of everything else are asked from it; the finished arrow, cars and tutorial are then
 * handed back to it. Car 0 is the player's car throughout, and the whole level is returned
 * inactive.
 */
#include "modes/parking/LevelBuilder.h"

#include <string>
#include <vector>

#include "modes/parking/CarBody.h"
#include "modes/parking/CarController.h"
#include "modes/parking/ExitArrow.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/MainCarController.h"
#include "modes/parking/TutorialPointer.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/scene2d/ShapeRenderer.h"
#include "platform/scene2d/SpriteRenderer.h"

namespace Gameplays::Lotrix {

namespace {

// Drawing order, back to front.
constexpr int kOrderFrame = -30;
constexpr int kOrderAsphalt = -20;
constexpr int kOrderLines = -19;
// Below the cars, so the glow shows only as a rim around the body.
constexpr int kOrderFinish = -5;
constexpr int kOrderCar = 0;
// Above the cars, so a car driving out passes beneath the arrow.
constexpr int kOrderExit = 5;
constexpr int kOrderTutorial = 20;

Engine::SpriteRenderer* AddSprite(Engine::GameObject* object, const std::string& sprite,
                                  Engine::Vector2 size, int order) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>(sprite);
    renderer->size = size;
    renderer->sortingOrder = order;
    return renderer;
}

// The exit arrow's two looks: dim while the way is blocked, lit and beating once it is clear.
void AddExitAnimator(Engine::GameObject* exit, Engine::SpriteRenderer* renderer) {
    auto* animator = exit->AddComponent<Engine::Animator>();
    using Engine::AnimatedProperty;
    Engine::AnimatorState dim{.name = "Deactive", .loop = true};
    dim.tracks.push_back({AnimatedProperty::SpriteFrame, {{0.0f, {}, "exit_deactive"}}});
    // Pins the scale at 1, so an arrow that goes dim in mid-beat does not stay enlarged.
    dim.tracks.push_back({AnimatedProperty::Scale, {{0.0f, {1.0f, 1.0f, 1.0f}, ""}}});
    Engine::AnimatorState lit{.name = "Active", .loop = true};
    lit.tracks.push_back({AnimatedProperty::SpriteFrame, {{0.0f, {}, "exit_active"}}});
    // One beat lasts 0.7 seconds; the first and last keys are equal, so the loop repeats without a
    // jump.
    lit.tracks.push_back({AnimatedProperty::Scale,
                          {{0.0f, {1.0f, 1.0f, 1.0f}, ""},
                           {0.35f, {1.18f, 1.18f, 1.0f}, ""},
                           {0.7f, {1.0f, 1.0f, 1.0f}, ""}}});
    animator->AddState(dim);
    animator->AddState(lit);
    // The trigger names must match the ones ExitArrow::SetTrigger sends.
    animator->AddTransition({.to = "Active", .trigger = "Active"});
    animator->AddTransition({.to = "Deactive", .trigger = "Deactive"});
    // The raw pointer is captured because the renderer sits on the same object as the animator.
    animator->BindSpriteFrame([renderer](const std::string& frame) { renderer->sprite = frame; });
}

// The middle of a car's cells relative to its pivot (its first cell).
Engine::Vector2 BodyOffset(const Car& car, Engine::Vector2 cellDistance) {
    // A car of length 3 with cells 1.0 apart has its middle 1.0 from the pivot: to the right when
    // horizontal, down when vertical, since rows run downwards while y points up. Length 1 gives
    // no offset.
    const float span = static_cast<float>(car.length - 1);
    return car.IsHorizontal() ? Engine::Vector2{cellDistance.x * span * 0.5f, 0.0f}
                              : Engine::Vector2{0.0f, -cellDistance.y * span * 0.5f};
}

// The size a car covers: its cells and the gaps between them.
Engine::Vector2 BodySize(const Car& car, Engine::Vector2 cellSize, Engine::Vector2 cellDistance) {
    // Length 3 with cells of 0.9 spaced 1.0 apart covers 0.9 + 2 * 1.0 = 2.9 along the car.
    const float span = static_cast<float>(car.length - 1);
    return car.IsHorizontal() ? Engine::Vector2{cellSize.x + cellDistance.x * span, cellSize.y}
                              : Engine::Vector2{cellSize.x, cellSize.y + cellDistance.y * span};
}

CarController* BuildCar(LevelMap* levelMap, const Car& car, int32_t index,
                        Engine::Vector2 cellSize) {
    const Engine::Vector2 cellDistance = levelMap->CellDistance();
    Engine::GameObject* object =
        Engine::GameObject::Create("Car " + std::to_string(index), levelMap->transform());
    // The same layer goes into the map's car mask in Build; the two have to agree for a car to be
    // found under the finger.
    object->SetLayer(LevelBuilder::kCarLayer);
    object->transform()->SetLocalPosition(levelMap->GetCarPosition(car));

    // The first child is the body; its sprite is chosen when the car is initialised.
    Engine::GameObject* body = Engine::GameObject::Create("Body", object->transform());
    body->transform()->SetLocalPosition(BodyOffset(car, cellDistance));
    if (!car.IsHorizontal()) {
        // The turn points the art's +x end down the column, the way a vertical car's cells run
        // from its pivot.
        body->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    // The body art is drawn along x; a vertical car's body is turned, so its size is given
    // along the car and across it. A small inset keeps a painted gap between neighbours.
    const Engine::Vector2 extent = BodySize(car, cellSize, cellDistance);
    const float along = car.IsHorizontal() ? extent.x : extent.y;
    AddSprite(body, "car_2_a", {along - 0.04f, cellSize.y * 0.96f}, kOrderCar);
    body->AddComponent<CarBody>();

    // A collider a little smaller than the cells, so a finger on the painted gap between two
    // cars picks neither.
    auto* collider =
        object->AddComponent<Engine::BoxCollider2D>(BodySize(car, cellSize, cellDistance));
    // The object's origin is the car's first cell, so the collider is shifted to the middle just
    // as the body is.
    collider->SetOffset(BodyOffset(car, cellDistance));

    CarController* controller = nullptr;
    // Index 0 is the player's car by its place in the list; reordering a level's cars would change
    // which one has to get out.
    if (index == 0) {
        auto* main = object->AddComponent<MainCarController>();
        // Created after the body, which has to stay the first child because the controller puts
        // its sprite there.
        Engine::GameObject* finish =
            Engine::GameObject::Create("Finish Effect", object->transform());
        finish->transform()->SetLocalPosition(BodyOffset(car, cellDistance));
        // A green glow under the player's car while its way out is clear.
        auto* glow = finish->AddComponent<Engine::ShapeRenderer>();
        const Engine::Vector2 size = BodySize(car, cellSize, cellDistance);
        // The glow reaches 0.11 past the cells on each side, enough to show around the body.
        glow->size = {size.x + 0.22f, size.y + 0.22f};
        glow->cornerRadius = 0.3f;
        glow->fillColor = {0.35f, 1.0f, 0.55f, 0.45f};
        glow->outlineColor = {0.55f, 1.0f, 0.7f, 0.9f};
        glow->outlineWidth = 0.05f;
        glow->sortingOrder = kOrderFinish;
        main->SetFinishEffectObj(finish);
        controller = main;
    } else {
        controller = object->AddComponent<CarController>();
    }
    return controller;
}

}  // namespace

Engine::GameObject* LevelBuilder::BuildLevel(const nlohmann::json& levelFile, int levelIndex,
                                             Engine::Transform* parent) const {
    std::string error;
    // The parser takes text, so the JSON is written out again first. On failure it fills the
    // error, which is logged with the one-based level number, and the caller gets null.
    std::optional<LevelFile::Level> level = LevelFile::LevelFromText(levelFile.dump(), error);
    if (!level) {
        Engine::Debug::LogError("Level (" + std::to_string(levelIndex + 1) + "): " + error);
        return nullptr;
    }
    return Build(*level, parent)->gameObject();
}

LevelMap* LevelBuilder::Build(const LevelFile::Level& level, Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(level.name, parent);
    // The level is put together while inactive, and nothing here switches it on, so that is left
    // to the caller.
    root->SetActive(false);
    auto* levelMap = root->AddComponent<LevelMap>();
    // Must come before the map, the cell distance and the car positions are read below, as they
    // come from this data.
    levelMap->SetLevelData(level);
    levelMap->SetCarLayerMask(1 << kCarLayer);
    const Lotrix::Map& map = levelMap->Map();
    const Engine::Vector2 cellSize{static_cast<float>(level.cellSize.x),
                                   static_cast<float>(level.cellSize.y)};
    const Engine::Vector2 cellDistance = levelMap->CellDistance();

    // The lot sits behind everything: its centre is the grid's centre.
    Engine::GameObject* lot = Engine::GameObject::Create("Lot", root->transform());
    // Single-cell cars serve here only to ask the map for the positions of two opposite corner
    // cells, whose average is the centre.
    const Car firstCell(0, 0, 1, Orientation::Horizontal);
    const Car lastCell(map.width - 1, map.height - 1, 1, Orientation::Horizontal);
    lot->transform()->SetLocalPosition(
        (levelMap->GetCarPosition(firstCell) + levelMap->GetCarPosition(lastCell)) * 0.5f);
    const Engine::Vector2 lotSize{cellDistance.x * static_cast<float>(map.width),
                                  cellDistance.y * static_cast<float>(map.height)};
    // The frame is larger than the lot by 640/600: a lot 6.0 wide gets a frame of 6.4, which
    // leaves 0.2 on each side.
    AddSprite(lot, "lot_frame", {lotSize.x * 640.0f / 600.0f, lotSize.y * 640.0f / 600.0f},
              kOrderFrame);
    for (int32_t row = 0; row < map.height; ++row) {
        for (int32_t column = 0; column < map.width; ++column) {
            Engine::GameObject* tile = Engine::GameObject::Create(
                "Cell " + std::to_string(column) + "," + std::to_string(row), lot->transform());
            // Cell positions are relative to the root, but the tile's parent is the shifted lot.
            // Going through world space keeps the lot's own offset from being added a second time.
            tile->transform()->SetPosition(root->transform()->TransformPoint(
                levelMap->GetCarPosition(Car(column, row, 1, Orientation::Horizontal))));
            // Sized by the cell distance, so neighbouring tiles meet without a gap; the lines on
            // top use the smaller cell size.
            AddSprite(tile, "lot_tile", cellDistance, kOrderAsphalt);
            Engine::GameObject* lines = Engine::GameObject::Create("Lines", tile->transform());
            AddSprite(lines, "cell_lines", cellSize, kOrderLines);
        }
    }

    // The exit: just past the right edge, on the player's row.
    const Car& player = map.cars->at(0);
    Engine::GameObject* exit = Engine::GameObject::Create("Exit", root->transform());
    Engine::Vector3 exitPosition =
        levelMap->GetCarPosition(Car(map.width - 1, player.row, 1, Orientation::Horizontal));
    // Half a cell distance leads from the last cell's middle to the lot's edge, and 0.3 of a cell
    // goes beyond it. With both sizes at 1.0 the arrow sits 0.8 past that middle.
    exitPosition.x += cellDistance.x * 0.5f + cellSize.x * 0.3f;
    exit->transform()->SetLocalPosition(exitPosition);
    Engine::SpriteRenderer* arrowSprite =
        AddSprite(exit, "exit_deactive", {cellSize.x * 0.8f, cellSize.y * 0.8f}, kOrderExit);
    AddExitAnimator(exit, arrowSprite);
    // The trigger is sent once the animator and its transitions exist, since SetTrigger looks for
    // the animator on the object.
    exit->AddComponent<ExitArrow>()->SetTrigger("Deactive");
    levelMap->SetArrow(exit->transform());

    std::vector<CarController*> cars;
    for (std::size_t i = 0; i < map.CarCount(); ++i) {
        // Controllers are added in the order of the map's cars, so one index names the same car in
        // both lists.
        cars.push_back(BuildCar(levelMap, (*map.cars)[i], static_cast<int32_t>(i), cellSize));
    }
    levelMap->SetCarControllers(std::move(cars));

    // The tutorial: one pointer per step, from the car's middle to where the middle should go.
    Engine::GameObject* tut = Engine::GameObject::Create("Tutorial", root->transform());
    for (std::size_t k = 0; k < level.tutPointers.size(); ++k) {
        const LevelFile::TutPointer& step = level.tutPointers[k];
        // A step holds only cells, so the length and orientation come from the car it moves; an
        // index outside the car list throws.
        const Car& moved = map.cars->at(static_cast<std::size_t>(step.car));
        const Car from(step.fromColumn, step.fromRow, moved.length, moved.orientation);
        const Car to(step.toColumn, step.toRow, moved.length, moved.orientation);
        Engine::GameObject* pointer =
            Engine::GameObject::Create("Step " + std::to_string(k), tut->transform());
        auto* glide = pointer->AddComponent<TutorialPointer>();
        // Both ends are moved from the pivot cell to the car's middle: a horizontal car of length
        // 2 shifts by half a cell distance.
        glide->from =
            levelMap->GetCarPosition(from) + Engine::Vector3{BodyOffset(from, cellDistance)};
        glide->to = levelMap->GetCarPosition(to) + Engine::Vector3{BodyOffset(to, cellDistance)};
        Engine::GameObject* hand = Engine::GameObject::Create("Hand", pointer->transform());
        // The fingertip (top left of the art) rests on the point the pointer shows.
        hand->transform()->SetLocalPosition({0.3f, -0.4f, 0.0f});
        AddSprite(hand, "hand_pointer", {0.72f, 0.9f}, kOrderTutorial);
        // Each step starts hidden, and so does their parent below, so both have to be activated
        // before a pointer is seen.
        pointer->SetActive(false);
    }
    tut->SetActive(false);
    // Set even for a level without steps; the object then simply has no children.
    levelMap->SetTutTrans(tut->transform());
    return levelMap;
}

}  // namespace Gameplays::Lotrix
