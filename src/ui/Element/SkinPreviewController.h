#pragma once

#include "core/Abstract/SingletonAbstract.h"
#include "economy/Skin/SkinType.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
}

namespace MyManager::UI::Element {

// The turntable behind the skin shop and the skin rewards: the player's car in the shown skin,
// turning slowly. Hidden until a panel shows a skin.
class SkinPreviewController : public Abstract::SingletonAbstract<SkinPreviewController> {
  public:
    void LateStart() override {}
    void ActivePreview();
    void DeactivePreview();
    // Shows the skin's car on the turntable.
    void PreviewSkin(int skinIndex, GameCore::Skin::SkinType skinType);
    void ReleasePreview();
    // Moves the turntable into `holder`: the panel that shows a skin carries it.
    void AttachTo(Engine::Transform* holder);
    // The sprite on show (empty when none).
    const std::string& ShownSprite() const { return shownSprite_; }

    // Set in the scene (the editor's values).
    Engine::Transform* _skinPreviewObj_Parent = nullptr;
    Engine::UI::Image* _skinPreviewObj = nullptr;
    float _previewSkinRotationSpeed = 10.0f;  // degrees per second

    std::string TypeName() const override { return "SkinPreviewController"; }

  protected:
    void LateAwake() override;
    void Update() override;

  private:
    std::string shownSprite_;
};

}  // namespace MyManager::UI::Element
