#include "modes/parking/LevelBuilder.h"

#include <string>
#include <vector>

#include "modes/parking/CarBody.h"
#include "modes/parking/CarController.h"
#include "modes/parking/ExitArrow.h"
#include "modes/parking/LevelMap.h"
#include "modes/parking/MainCarController.h"
#include "modes/parking/TutorialPointer.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Gameplays::Lotrix {

namespace {

// The middle of a car's cells relative to its pivot (its first cell).
Engine::Vector2 BodyOffset(const Car& car, Engine::Vector2 cellDistance) {
    const float span = static_cast<float>(car.length - 1);
    return car.IsHorizontal() ? Engine::Vector2{cellDistance.x * span * 0.5f, 0.0f}
                              : Engine::Vector2{0.0f, -cellDistance.y * span * 0.5f};
}

// The size a car covers: its cells and the gaps between them.
Engine::Vector2 BodySize(const Car& car, Engine::Vector2 cellSize, Engine::Vector2 cellDistance) {
    const float span = static_cast<float>(car.length - 1);
    return car.IsHorizontal() ? Engine::Vector2{cellSize.x + cellDistance.x * span, cellSize.y}
                              : Engine::Vector2{cellSize.x, cellSize.y + cellDistance.y * span};
}

CarController* BuildCar(LevelMap* levelMap, const Car& car, int32_t index,
                        Engine::Vector2 cellSize) {
    const Engine::Vector2 cellDistance = levelMap->CellDistance();
    Engine::GameObject* object =
        Engine::GameObject::Create("Car " + std::to_string(index), levelMap->transform());
    object->SetLayer(LevelBuilder::kCarLayer);
    object->transform()->SetLocalPosition(levelMap->GetCarPosition(car));

    // The first child is the body; its sprite is chosen when the car is initialised.
    Engine::GameObject* body = Engine::GameObject::Create("Body", object->transform());
    body->transform()->SetLocalPosition(BodyOffset(car, cellDistance));
    if (!car.IsHorizontal()) {
        body->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    body->AddComponent<CarBody>();

    // A collider a little smaller than the cells, so a finger on the painted gap between two
    // cars picks neither.
    auto* collider =
        object->AddComponent<Engine::BoxCollider2D>(BodySize(car, cellSize, cellDistance));
    collider->SetOffset(BodyOffset(car, cellDistance));

    CarController* controller = nullptr;
    if (index == 0) {
        auto* main = object->AddComponent<MainCarController>();
        Engine::GameObject* finish =
            Engine::GameObject::Create("Finish Effect", object->transform());
        finish->transform()->SetLocalPosition(BodyOffset(car, cellDistance));
        main->SetFinishEffectObj(finish);
        controller = main;
    } else {
        controller = object->AddComponent<CarController>();
    }
    controller->SetCar(car);
    return controller;
}

}  // namespace

LevelMap* LevelBuilder::Build(const LevelFile::Level& level, Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(level.name, parent);
    auto* levelMap = root->AddComponent<LevelMap>();
    levelMap->SetLevelData(level);
    levelMap->SetCarLayerMask(1 << kCarLayer);
    const Lotrix::Map& map = levelMap->Map();
    const Engine::Vector2 cellSize{static_cast<float>(level.cellSize.x),
                                   static_cast<float>(level.cellSize.y)};
    const Engine::Vector2 cellDistance = levelMap->CellDistance();

    // The lot sits behind everything: its centre is the grid's centre.
    Engine::GameObject* lot = Engine::GameObject::Create("Lot", root->transform());
    const Car firstCell(0, 0, 1, Orientation::Horizontal);
    const Car lastCell(map.width - 1, map.height - 1, 1, Orientation::Horizontal);
    lot->transform()->SetLocalPosition(
        (levelMap->GetCarPosition(firstCell) + levelMap->GetCarPosition(lastCell)) * 0.5f);

    // The exit: just past the right edge, on the player's row.
    const Car& player = map.cars->at(0);
    Engine::GameObject* exit = Engine::GameObject::Create("Exit", root->transform());
    Engine::Vector3 exitPosition =
        levelMap->GetCarPosition(Car(map.width - 1, player.row, 1, Orientation::Horizontal));
    exitPosition.x += cellDistance.x * 0.5f + cellSize.x * 0.3f;
    exit->transform()->SetLocalPosition(exitPosition);
    exit->AddComponent<ExitArrow>()->SetTrigger("Deactive");
    levelMap->SetArrow(exit->transform());

    std::vector<CarController*> cars;
    for (std::size_t i = 0; i < map.CarCount(); ++i) {
        cars.push_back(BuildCar(levelMap, (*map.cars)[i], static_cast<int32_t>(i), cellSize));
    }
    levelMap->SetCarControllers(std::move(cars));

    // The tutorial: one pointer per step, from the car's middle to where the middle should go.
    Engine::GameObject* tut = Engine::GameObject::Create("Tutorial", root->transform());
    for (std::size_t k = 0; k < level.tutPointers.size(); ++k) {
        const LevelFile::TutPointer& step = level.tutPointers[k];
        const Car& moved = map.cars->at(static_cast<std::size_t>(step.car));
        const Car from(step.fromColumn, step.fromRow, moved.length, moved.orientation);
        const Car to(step.toColumn, step.toRow, moved.length, moved.orientation);
        Engine::GameObject* pointer =
            Engine::GameObject::Create("Step " + std::to_string(k), tut->transform());
        auto* glide = pointer->AddComponent<TutorialPointer>();
        glide->from =
            levelMap->GetCarPosition(from) + Engine::Vector3{BodyOffset(from, cellDistance)};
        glide->to = levelMap->GetCarPosition(to) + Engine::Vector3{BodyOffset(to, cellDistance)};
        pointer->SetActive(false);
    }
    tut->SetActive(false);
    levelMap->SetTutTrans(tut->transform());
    return levelMap;
}

}  // namespace Gameplays::Lotrix
