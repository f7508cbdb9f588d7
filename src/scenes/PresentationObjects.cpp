/*
 * Creates the objects behind the game's presentation: the effect pools, the camera manager and the
 * level's cameras. The managers should be added first, because the level camera registers with the
 * camera manager if there is one. FrameBoard then takes the returned camera pair, computes the
 * view size that fits a board, applies it to both cameras and activates the virtual one. Where the
 * camera manager is missing, the cameras still work from the returned pointers and a default
 * aspect.
 */
#include "scenes/PresentationObjects.h"

#include "platform/engine/Transform.h"
#include "platform/scene2d/CameraBrain.h"
#include "platform/scene2d/CameraNoise.h"
#include "platform/scene2d/Viewport.h"
#include "presentation/Camera/CameraFraming.h"
#include "presentation/Camera/CameraShake.h"
#include "presentation/Camera/VirtualCameraManager.h"
#include "presentation/Camera/VirtualCameraShake.h"
#include "presentation/Effect/EffectManager.h"
#include "presentation/Effect/EffectTags.h"

namespace Scenes {

namespace {

using MyManager::GameElement::Camera::Virtual::VirtualCameraManager;
using MyManager::GameElement::Camera::Virtual::VirtualCameraType;
using MyManager::GameElement::Effect::EffectAllocation;
using MyManager::GameElement::Effect::EffectManager;
using MyManager::GameElement::Effect::kCarDustEffect;
using MyManager::GameElement::Effect::kImpactSparksEffect;
using MyManager::GameElement::Effect::kWinBurstEffect;

// The asset path is derived from the tag, so a tag "X" loads from "Effect/X" and renaming a tag
// means renaming its asset. `preset` is the starting count and should not exceed `max`.
EffectAllocation Pool(const char* tag, std::int32_t max, std::int32_t preset, bool recycle) {
    EffectAllocation pool;
    pool._tag = tag;
    pool._spawnerMaxCount = max;
    pool._presetSpawnerCount = preset;
    pool._recycle = recycle;
    pool._effectObject_AR = std::string("Effect/") + tag;
    return pool;
}

}  // namespace

void AddPresentationManagers(Engine::GameObject* root) {
    // The pools are assigned after AddComponent has returned, so the manager cannot rely on them
    // while it is being added.
    auto* effects = Engine::GameObject::Create("EffectManager", root->transform())
                        ->AddComponent<EffectManager>();
    // Dust comes with every slide, so its pool is the largest and reuses the oldest puff once
    // full; sparks and the win burst are rarer.
    effects->_effectAllocations = {
        Pool(kCarDustEffect, 12, 4, true),
        Pool(kImpactSparksEffect, 6, 2, true),
        Pool(kWinBurstEffect, 2, 1, false),
    };
    Engine::GameObject::Create("VirtualCameraManager", root->transform())
        ->AddComponent<VirtualCameraManager>();
}

// Builds a real camera under a rig and a separate virtual camera, both starting with the same size
// and at the same place, so the view does not jump when the virtual one takes over.
LevelCamera AddLevelCamera(Engine::Color background, float orthographicSize) {
    using MyManager::GameElement::Camera::Utilities::CameraShake;
    using MyManager::GameElement::Camera::Virtual::VirtualCameraShake;
    LevelCamera level;
    Engine::GameObject* rig = Engine::GameObject::Create("Main Camera Rig");
    rig->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // The camera is a child of the rig so that CameraShake and the camera brain sit on different
    // transforms, the shake on the camera and the brain on the rig.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera", rig->transform());
    cameraObject->SetTag("MainCamera");
    level.camera = cameraObject->AddComponent<Engine::Camera>();
    level.camera->backgroundColor = background;
    level.camera->orthographicSize = orthographicSize;
    // A car striking another or the wall jolts the view: a little sideways, a little turn.
    auto* shake = cameraObject->AddComponent<CameraShake>();
    // The zero entries keep the shake in the plane of the 2D view: it shifts along x and y and
    // turns about z alone.
    shake->_maximumTranslationShake = {0.5f, 0.5f, 0.0f};
    shake->_maximumAngularShake = {0.0f, 0.0f, 2.0f};
    shake->_frequency = 22.0f;
    shake->_recoverySpeed = 2.0f;
    shake->_maxDistance = 12.0f;
    // The camera is on the child object and not beside the brain, so it is assigned explicitly.
    rig->AddComponent<Engine::CameraBrain>()->camera = level.camera;

    Engine::GameObject* virtualObject = Engine::GameObject::Create("Main Virtual Camera");
    virtualObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    level.virtualCamera = virtualObject->AddComponent<Engine::VirtualCamera>();
    level.virtualCamera->lens.orthographicSize = orthographicSize;
    virtualObject->AddComponent<Engine::CameraNoise>();
    auto* noiseShake = virtualObject->AddComponent<VirtualCameraShake>();
    noiseShake->_indensityMax = 1.0f;
    noiseShake->_shakeTimeMax = 0.6f;
    // Without a manager the camera stays unregistered, but it is still returned, and FrameBoard
    // can enable it directly.
    if (auto* cameras = VirtualCameraManager::Instance()) {
        cameras->AddVirtualCamera(VirtualCameraType::Main, level.virtualCamera);
    }
    return level;
}

// Returns the size it applied, so the caller can lay out other things to match. Either camera
// pointer may be null and is then skipped.
float FrameBoard(const LevelCamera& camera, Engine::Vector2 boardSize, float usableHeight) {
    using MyManager::GameElement::Camera::FitOrthographicSize;
    auto* cameras = VirtualCameraManager::Instance();
    // The aspect is width divided by height, so a 9:16 view gives 0.5625. Without a manager the
    // reference size of the viewport stands in for the real view.
    const float aspect =
        cameras != nullptr ? cameras->_viewAspect
                           : Engine::Viewport::kReferenceWidth / Engine::Viewport::kReferenceHeight;
    // The fit is for the view's own shape, so a view narrower than 9:16 needs no further
    // widening here.
    const float size = FitOrthographicSize(boardSize, aspect, usableHeight);
    // The virtual camera's lens and the real camera get the same value, so the view has the right
    // size whichever of them is read first.
    if (camera.virtualCamera != nullptr) {
        camera.virtualCamera->lens.orthographicSize = size;
    }
    if (camera.camera != nullptr) {
        camera.camera->orthographicSize = size;
    }
    // Activation goes through the manager when there is one, so its record of the active camera
    // stays correct. Enabling the component directly is only the fallback.
    if (cameras != nullptr) {
        cameras->ActiveVirtualCamera(VirtualCameraType::Main, true);
    } else if (camera.virtualCamera != nullptr) {
        camera.virtualCamera->SetEnabled(true);
    }
    return size;
}

}  // namespace Scenes
