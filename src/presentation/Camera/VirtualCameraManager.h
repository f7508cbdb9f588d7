#pragma once

#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "presentation/Camera/VirtualCameraObject.h"

namespace MyManager::GameElement::Camera::Virtual {

// Switches the play field's virtual cameras by role. The manager outlives the level scenes;
// each scene hands it its cameras when it is built, and cameras of a scene that has gone drop
// out. Cameras are fitted to a view narrower than 9:16 as they join, so the board keeps the
// width it has on a 9:16 screen.
class VirtualCameraManager : public Abstract::SingletonAbstract<VirtualCameraManager> {
  public:
    // Scene data: the virtual cameras and their roles.
    std::vector<VirtualCameraObject> _virtualCameraObjects;

    // Nothing to start: the cameras come with the scenes.
    void LateStart() override {}

    // Enables every camera of `type`; with the flag, disables all the others.
    void ActiveVirtualCamera(VirtualCameraType type, bool deactiveOtherVirtualCamera);
    void DeactiveAllVirtualCameras();
    // The first live entry of that role, or null.
    const VirtualCameraObject* GetVirtualCameraObject(VirtualCameraType type) const;

    // A scene's camera joins the list (fitted to the view as it joins).
    void AddVirtualCamera(VirtualCameraType type, Engine::VirtualCamera* camera);
    // Scales the field of view and the orthographic size of every camera for a view of
    // width / height `aspect` (nothing for 9:16 and wider).
    void AdaptToScreen(float aspect);
    // Width / height of the view the world is drawn in. The renderer letterboxes the world into
    // the 9:16 reference area, so on the desktop it is 9:16 whatever the window's shape; tests
    // set other values.
    float _viewAspect = 0.5625f;

    std::string TypeName() const override { return "VirtualCameraManager"; }

  protected:
    void LateAwake() override;

  private:
    void Prune();
    static void Adapt(Engine::VirtualCamera& camera, float scale);
};

}  // namespace MyManager::GameElement::Camera::Virtual
