#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/VirtualCamera.h"

namespace Scenes {

// The effect manager with the game's effect pools, and the virtual-camera manager, under the
// game manager's object (they outlive the level scenes).
void AddPresentationManagers(Engine::GameObject* root);

// A level scene's camera: a rig the live virtual camera drives, the camera on a child that
// the impact shake throws about, and the scene's main virtual camera (with its noise shake),
// handed to the virtual-camera manager.
struct LevelCamera {
    Engine::Camera* camera = nullptr;
    Engine::VirtualCamera* virtualCamera = nullptr;
};
LevelCamera AddLevelCamera(Engine::Color background, float orthographicSize);

// Frames a board of `boardSize` world units, centred on the origin, between the interface's
// bands at the top and bottom (`usableHeight` is the share of the screen's height left to it),
// and makes the scene's main virtual camera live. Returns the orthographic size chosen.
float FrameBoard(const LevelCamera& camera, Engine::Vector2 boardSize, float usableHeight);

}  // namespace Scenes
