#pragma once

#include <string>

#include "ui/UIPanelAbstract.h"

namespace MyManager::UI::Popup {

// Shown when a rewarded advert is asked for without a connection; closes by back.
class UINoInternetPanel : public UIPanelAbstract {
  public:
    static UINoInternetPanel* Instance() { return instance_; }

    void Initialized(int id, bool isMenu) override;
    void OpenPanel() override;
    std::string TypeName() const override { return "UINoInternetPanel"; }

  protected:
    void OnDestroy() override;

  private:
    static inline UINoInternetPanel* instance_ = nullptr;
};

}  // namespace MyManager::UI::Popup
