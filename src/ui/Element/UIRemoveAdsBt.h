#pragma once

#include "platform/engine/Component.h"

namespace MyManager::UI::Element {

// Hides the remove-ads button once adverts are off (bought away): checked whenever the button
// appears, and at once when the purchase goes through.
class UIRemoveAdsBt : public Engine::Component {
  public:
    // Whether adverts are still on: the settings record decides once the game has started.
    static bool AdsStillOn();

    std::string TypeName() const override { return "UIRemoveAdsBt"; }

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace MyManager::UI::Element
