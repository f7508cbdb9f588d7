#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace Sdk {

// The store's purchase dialog, drawn by the game: the product's title, what it gives, its
// price, and the buttons "BuyBt" and "CancelBt". It covers the screen and takes every tap, so
// nothing under it can be pressed; the back key cancels. Each button answers once.
class StoreDialog : public Engine::Component {
  public:
    struct Setup {
        std::string title;
        std::string description;
        std::string price;
        std::function<void()> onBuy;
        std::function<void()> onCancel;
    };

    // Builds the dialog under `parent` (a full-screen interface rect).
    static StoreDialog* Create(Engine::Transform* parent, Setup setup);

    void Buy();
    void Cancel();
    Engine::UI::Button* BuyButton() const { return buy_; }
    Engine::UI::Button* CancelButton() const { return cancel_; }
    std::string TypeName() const override { return "StoreDialog"; }

  protected:
    void LateUpdate() override;

  private:
    void Answer(const std::function<void()>& action);

    Setup setup_;
    bool answered_ = false;
    Engine::UI::Button* buy_ = nullptr;
    Engine::UI::Button* cancel_ = nullptr;
};

}  // namespace Sdk
