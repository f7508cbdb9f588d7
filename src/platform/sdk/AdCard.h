#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Sdk {

// The full-screen card of a shown advert: a sponsor line, the advert itself, a countdown bar
// and, once the advert may be closed, the close button "CloseAdBt". It covers the screen and
// takes every tap, so nothing under it can be pressed. Its clock is real time (the game is
// paused under it). The back key closes it only once it may be closed.
class AdCard : public Engine::Component {
  public:
    struct Setup {
        bool rewarded = false;
        double seconds = 5.0;           // countdown: closable (interstitial) or paid (rewarded)
        double skipAfterSeconds = 5.0;  // rewarded: closable (unpaid) from here
        std::string sponsor;
        std::string headline;
        std::function<void()> onCountdownEnd;  // rewarded: the reward is earned
        std::function<void()> onClose;         // the close button or the back key
    };

    // Builds the card under `parent` (a full-screen interface rect).
    static AdCard* Create(Engine::Transform* parent, Setup setup);

    double SecondsLeft() const;
    bool CanClose() const;
    bool CountdownEnded() const { return ended_; }
    std::string TypeName() const override { return "AdCard"; }

  protected:
    void Update() override;
    void LateUpdate() override;

  private:
    void Refresh();

    Setup setup_;
    double elapsed_ = 0.0;
    bool ended_ = false;
    Engine::UI::Text* countdown_ = nullptr;
    Engine::UI::Image* bar_ = nullptr;
    Engine::UI::Button* close_ = nullptr;
};

}  // namespace Sdk
