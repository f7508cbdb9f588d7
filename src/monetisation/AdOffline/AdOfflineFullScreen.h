#pragma once

#include "monetisation/AdOffline/AdOfflineView.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace MyManager::Plugin::Ads::AdOffline {

// What the house interstitial and rewarded views share: a countdown text and a close button
// that appears once the skip time has passed. Their clock is real time, since the game is
// paused under them.
class AdOfflineFullScreen : public AdOfflineView {
  public:
    static constexpr const char* _description_Text = "{0:00} seconds remaining";

    void ShowAd() override;
    // Real seconds since the view was shown.
    double SecondsShown() const { return shownFor_; }
    bool CanClose() const { return shownFor_ >= SkipTime(); }

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _closeBt_Obj;
    Engine::Ref<Engine::UI::Text> _description_TMP;

  protected:
    virtual double SkipTime() const = 0;
    // The countdown runs to this (the skip time, or the reward time).
    virtual double CountdownTime() const = 0;
    void Update() override;
    void LateUpdate() override;

  private:
    void Refresh();
    double shownFor_ = 0.0;
};

}  // namespace MyManager::Plugin::Ads::AdOffline
