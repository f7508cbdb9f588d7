#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace MyManager::UI::Widget {

// On the remove-ads button: the button hides itself once adverts are removed, whenever it is
// shown and at once when the purchase goes through.
class UIRemoveAdsBt : public Engine::Component {
  public:
    std::string TypeName() const override { return "UIRemoveAdsBt"; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void HideWhenAdsRemoved();
};

}  // namespace MyManager::UI::Widget
