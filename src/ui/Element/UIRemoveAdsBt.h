#pragma once

#include "platform/engine/Component.h"

namespace MyManager::UI::Element {

// Hides the remove-ads button once adverts are off (bought away). Checked whenever the button
// appears.
class UIRemoveAdsBt : public Engine::Component {
  public:
    // Whether adverts are still on: the settings record decides once the game has started.
    static bool AdsStillOn();

    std::string TypeName() const override { return "UIRemoveAdsBt"; }

  protected:
    void OnEnable() override;
};

}  // namespace MyManager::UI::Element
