#pragma once

namespace MyManager::Plugin::Ads {

// The local pause between interstitials: none before `showTime` seconds have passed since the
// start or since the last one shown. Times are seconds on one clock chosen by the owner.
class InterstitialGap {
  public:
    // Starts the clock at `now` with a gap of `showTime` seconds.
    void Setup(float showTime, double now);
    // An interstitial was shown at `now`: the next waits a whole gap.
    void Reset(double now);
    bool Allows(double now) const { return now >= _show_DateTime; }
    double SecondsSinceLastShow(double now) const { return now - _lastShow_DateTime; }

    float ShowTime() const { return _showTime; }
    double Show_DateTime() const { return _show_DateTime; }
    double LastShow_DateTime() const { return _lastShow_DateTime; }

  private:
    float _showTime = 5.0f;
    double _show_DateTime = 0.0;
    double _lastShow_DateTime = 0.0;
};

}  // namespace MyManager::Plugin::Ads
