/*
 * Shows a skin's sprite on a holder object that turns while it is active. PreviewSkin switches the
 * holder on, clears the last preview and then looks up the new skin; AttachTo only moves the
 * holder. The holder and the image on it are switched separately, and shownSprite_ follows the
 * image.
 */
#include "ui/Element/SkinPreviewController.h"

#include "economy/Skin/SkinManager.h"
#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace MyManager::UI::Element {

using GameCore::Skin::SkinManager;

void SkinPreviewController::LateAwake() {
    shownSprite_.clear();
}

void SkinPreviewController::Update() {
    // A hidden turntable neither turns nor asks for frames.
    if (_skinPreviewObj_Parent == nullptr || !_skinPreviewObj_Parent->gameObject()->activeSelf()) {
        return;
    }
    Engine::Vector3 angles = _skinPreviewObj_Parent->localEulerAngles();
    // Unscaled time keeps it turning when the game's time scale is zero. At 10 degrees per second,
    // a frame of 0.1 s adds 1 degree.
    angles.z += _previewSkinRotationSpeed * Engine::Time::unscaledDeltaTime();
    _skinPreviewObj_Parent->SetLocalEulerAngles(angles);
    // Asked for again on each update, as long as the turntable is active.
    Engine::FrameDemand::RequestLoopFrame();
}

void SkinPreviewController::ActivePreview() {
    if (_skinPreviewObj_Parent != nullptr) {
        _skinPreviewObj_Parent->gameObject()->SetActive(true);
    }
}

void SkinPreviewController::DeactivePreview() {
    if (_skinPreviewObj_Parent != nullptr) {
        _skinPreviewObj_Parent->gameObject()->SetActive(false);
    }
}

void SkinPreviewController::PreviewSkin(int skinIndex, GameCore::Skin::SkinType skinType) {
    ActivePreview();
    // Clears before the look-up, so an unknown skin leaves an empty turntable and not the previous
    // car.
    ReleasePreview();
    const auto* skins = SkinManager::Instance();
    const auto* info = skins != nullptr ? skins->GetSkinInfo(skinIndex, skinType) : nullptr;
    if (info == nullptr || _skinPreviewObj == nullptr) {
        return;
    }
    // A skin without a car sprite is shown by its unlock icon.
    shownSprite_ = info->Car().empty() ? info->UnlockIcon() : info->Car();
    _skinPreviewObj->sprite = shownSprite_;
    _skinPreviewObj->gameObject()->SetActive(true);
}

void SkinPreviewController::AttachTo(Engine::Transform* holder) {
    if (holder != nullptr && _skinPreviewObj_Parent != nullptr &&
        _skinPreviewObj_Parent->parent() != holder) {
        _skinPreviewObj_Parent->SetParent(holder, false);
    }
}

// Hides the image only; the holder stays active and goes on turning until DeactivePreview.
void SkinPreviewController::ReleasePreview() {
    shownSprite_.clear();
    if (_skinPreviewObj != nullptr) {
        _skinPreviewObj->gameObject()->SetActive(false);
    }
}

}  // namespace MyManager::UI::Element
