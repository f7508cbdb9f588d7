/*
 * Simulates an advert service on one shared state record. A load moves its format from None
 * through Loading to Ready: StartLoad marks it and starts a timed routine, and Answer settles the
 * outcome and raises the event. Show turns a Ready interstitial or rewarded video into a card, and
 * CloseNow takes that card down whichever way the close was asked for. The banner is separate: its
 * strip can be hidden and displayed again without a new load. State is reached through Live, and
 * routines carry the generation they started in, so a late one can tell that its state is gone.
 */
#include "platform/sdk/AdMediation.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "platform/net/NetworkStatus.h"
#include "platform/sdk/AdCard.h"
#include "platform/sdk/OverlayCanvas.h"
#include "platform/sdk/RuntimeState.h"
#include "platform/sdk/SettingsCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace Sdk {
namespace {

// None stands alike for never loaded, failed and used up, so StartLoad may begin again from any of
// these.
enum class Load { None, Loading, Ready };
enum class Format { Banner, Interstitial, Rewarded };

// The service's error codes, as its callbacks report them.
constexpr int kNoFill = 509;
constexpr int kLoadFailed = 510;
constexpr int kNoInternet = 520;
constexpr int kShowFailed = 1036;
constexpr int kAlreadyShowing = 1037;

// The kind field, not the card reference, decides whether an advert counts as showing: Show
// refuses and CloseNow acts by it.
struct State {
    Engine::Runtime* runtime = nullptr;
    bool initialized = false;
    bool paused = false;
    Load banner = Load::None;
    Load interstitial = Load::None;
    Load rewarded = Load::None;
    bool bannerShown = false;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::GameObject> bannerStrip;
    Engine::Ref<AdCard> card;
    AdMediation::CardKind kind = AdMediation::CardKind::None;
    // Counts shown adverts. It picks the headline and lets a delayed close recognise the advert it
    // was started for.
    int shows = 0;
    // Loads answered after a Reset or a new runtime belong to no one.
    int generation = 0;
};

State state;
SettingsCache<AdMediationSettings> settings;

// A new runtime (the game started again, the next test) starts with no adverts and no cards.
State& Live() {
    return LiveState(state);
}

AdMediationSettings& MutableSettings() {
    return settings.Get();
}

// Returns a reference into the shared state, so StartLoad and Answer change the format's progress
// through it.
Load& LoadOf(Format format) {
    State& s = Live();
    return format == Format::Banner         ? s.banner
           : format == Format::Interstitial ? s.interstitial
                                            : s.rewarded;
}

// Settles a load by the first cause that applies: no advert at all, a scripted failure, no
// network. The scripted count is shared by the three formats and is not spent while noAdvert is
// on. With failNextLoads at 2 and a working network, two loads answer 510 and the third becomes
// Ready.
void Answer(Format format, int generation) {
    State& s = Live();
    // A stale answer leaves before the settings are touched, so it cannot use up a scripted
    // failure meant for a newer load.
    if (s.generation != generation) {
        return;
    }
    AdMediationSettings& config = MutableSettings();
    int code = 0;
    std::string text;
    if (config.noAdvert) {
        code = kNoFill;
        text = "No ads to show";
    } else if (config.failNextLoads > 0) {
        --config.failNextLoads;
        code = kLoadFailed;
        text = "Load failed";
    } else if (!Net::NetworkStatus::IsAvailable()) {
        code = kNoInternet;
        text = "No internet connection";
    }
    // Stored before the event is raised: a handler that asks for readiness sees the new value, and
    // one that loads again after a failure finds None and is not turned away.
    LoadOf(format) = code == 0 ? Load::Ready : Load::None;
    switch (format) {
        case Format::Banner:
            code == 0 ? AdMediation::onBannerAdLoaded.Raise()
                      : AdMediation::onBannerAdLoadFailed.Raise(code, text);
            break;
        case Format::Interstitial:
            code == 0 ? AdMediation::onInterstitialAdReady.Raise()
                      : AdMediation::onInterstitialAdLoadFailed.Raise(code, text);
            break;
        // Rewarded videos report only whether one is available, so the code and text are dropped
        // here.
        case Format::Rewarded:
            AdMediation::onRewardedVideoAvailabilityChanged.Raise(code == 0);
            break;
    }
}

// The generation is handed in when the load starts. Reading it after the wait would make every
// answer look current.
Engine::Routine AnswerLater(Format format, int generation, double seconds) {
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
    Answer(format, generation);
}

void StartLoad(Format format) {
    Load& load = LoadOf(format);
    if (load != Load::None) {
        return;  // one load at a time; a loaded advert stays loaded until it is shown
    }
    load = Load::Loading;
    State& s = Live();
    // With no runtime there is no frame loop to wait in, so the answer, event included, comes
    // before this call returns.
    if (s.runtime == nullptr) {
        Answer(format, s.generation);
        return;
    }
    s.runtime->StartRoutine(AnswerLater(format, s.generation, MutableSettings().loadSeconds));
}

// The banner strip and the cards share this canvas, so their sibling order decides which lies on
// top.
Engine::Transform* CanvasRoot() {
    return OverlayCanvasRoot(Live().canvas, "AdCanvas", 1000);
}

const char* Headline(int show) {
    static const char* const kHeadlines[] = {
        "Every lot has a way out.\nFind it faster!",
        "Pour, sort, relax.\nTry the Water Sort puzzles!",
        "Pick a new car skin\nin the garage today!",
    };
    // Show raises the count before calling this, so the first advert of a fresh state takes index
    // 1, the second index 2 and the third index 0 (3 % 3).
    return kHeadlines[static_cast<std::size_t>(show) % std::size(kHeadlines)];
}

// Takes the card down without asking whether it may be closed yet; that check belongs to the
// callers. With no card showing it does nothing, so a repeated close raises no second event.
void CloseNow() {
    State& s = Live();
    const AdMediation::CardKind kind = s.kind;
    if (kind == AdMediation::CardKind::None) {
        return;
    }
    if (AdCard* card = s.card.Get()) {
        Engine::Object::Destroy(card->gameObject());
    }
    // The state is cleared before the closed event goes out, so a handler may show the next advert
    // at once. Otherwise Show would refuse it with 1037.
    s.card = nullptr;
    s.kind = AdMediation::CardKind::None;
    if (kind == AdMediation::CardKind::Interstitial) {
        AdMediation::onInterstitialAdClosed.Raise();
    } else {
        AdMediation::onRewardedVideoAdClosed.Raise();
    }
}

// The one-frame wait lets the opened events and the caller's own code finish before the card goes.
// If the advert started as show 3 was closed meanwhile and show 4 is up, the counts differ and the
// new card is left alone.
Engine::Routine CloseAfterAFrame(int generation, int show) {
    co_await Engine::WaitForFrame{};
    if (Live().generation == generation && Live().shows == show) {
        CloseNow();
    }
}

// Starts a full-screen advert of `kind`; false (with the failure raised) when it cannot.
bool Show(AdMediation::CardKind kind) {
    State& s = Live();
    const bool rewarded = kind == AdMediation::CardKind::Rewarded;
    Load& load = rewarded ? s.rewarded : s.interstitial;
    const auto fail = [rewarded](int code, const std::string& text) {
        rewarded ? AdMediation::onRewardedVideoAdShowFailed.Raise(code, text)
                 : AdMediation::onInterstitialAdShowFailed.Raise(code, text);
    };
    // The order of these checks matters: a scripted failure is spent only by a show that would
    // otherwise have gone ahead, not by one refused for an open card or a missing advert.
    if (s.kind != AdMediation::CardKind::None) {
        fail(kAlreadyShowing, "An advert is already showing");
        return false;
    }
    if (load != Load::Ready) {
        fail(kNoFill, "No ads to show");
        return false;
    }
    AdMediationSettings& config = MutableSettings();
    if (config.failNextShows > 0) {
        --config.failNextShows;
        fail(kShowFailed, "Show failed");
        return false;  // the advert stays loaded for the next try
    }
    // From here a new load of the same format may start, even while this card is still up.
    load = Load::None;  // a shown advert is used up
    ++s.shows;
    AdCard::Setup setup;
    setup.rewarded = rewarded;
    setup.seconds = rewarded ? config.rewardedSeconds : config.interstitialSeconds;
    // Skipping never comes later than the end of the countdown: with rewardedSeconds at 3 and the
    // skip point at 5, the card gets 3.
    setup.skipAfterSeconds = std::min(config.rewardedSkipAfterSeconds, setup.seconds);
    setup.sponsor = config.sponsor;
    setup.headline = Headline(s.shows);
    // CloseNow does not check the time, so the card must call this only once it may be closed.
    setup.onClose = [] { CloseNow(); };
    if (rewarded) {
        // The end of the countdown pays but does not close: the card stays up, and the closed
        // event follows separately from CloseNow. An advert skipped earlier therefore closes with
        // no reward.
        setup.onCountdownEnd = [] {
            AdMediation::onRewardedVideoAdEnded.Raise();
            AdMediation::onRewardedVideoAdRewarded.Raise(AdPlacement{});
        };
    }
    // Card and kind are both set before the opened events, so handlers that ask ShownCard or
    // SecondsLeft already see this advert.
    s.card = AdCard::Create(CanvasRoot(), std::move(setup));
    s.kind = kind;
    if (rewarded) {
        AdMediation::onRewardedVideoAdOpened.Raise();
        AdMediation::onRewardedVideoAdStarted.Raise();
    } else {
        AdMediation::onInterstitialAdOpened.Raise();
        AdMediation::onInterstitialAdShowSucceeded.Raise();
    }
    // The early close needs a runtime to wait a frame in; without one the count is kept for a
    // later advert.
    if (config.closeNextEarly > 0 && s.runtime != nullptr) {
        --config.closeNextEarly;
        s.runtime->StartRoutine(CloseAfterAFrame(s.generation, s.shows));
    }
    return true;
}

}  // namespace

// Only the rewarded video is loaded from here. Interstitials and banners wait for their own load
// calls, even when their unit is named. An empty list of units counts as naming the rewarded one,
// and an empty key is logged without stopping the start.
void AdMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    State& s = Live();
    if (appKey.empty()) {
        Engine::Debug::Diagnostic(
            "AdMediation: no application key; this desktop's adverts "
            "need none");
    }
    s.initialized = true;
    const bool rewardedUnit = adUnits.empty() || std::find(adUnits.begin(), adUnits.end(),
                                                           kRewardedVideo) != adUnits.end();
    if (rewardedUnit) {
        StartLoad(Format::Rewarded);
    }
}

bool AdMediation::IsInitialized() {
    return Live().initialized;
}

void AdMediation::OnApplicationPause(bool paused) {
    Live().paused = paused;
}

std::string AdMediation::AdvertiserId() {
    // A desktop has no advertising id; the service reports the all-zero one.
    return "00000000-0000-0000-0000-000000000000";
}

void AdMediation::ValidateIntegration() {
    const AdMediationSettings& config = MutableSettings();
    Engine::Debug::Diagnostic(
        "AdMediation: desktop stand-in; loads answer after " + std::to_string(config.loadSeconds) +
        " s, interstitials close after " + std::to_string(config.interstitialSeconds) +
        " s, rewarded adverts pay after " + std::to_string(config.rewardedSeconds) + " s");
}

// While a banner is still loading, a further call adds nothing, and the one pending answer serves
// both.
void AdMediation::LoadBanner() {
    if (Live().banner == Load::Ready) {
        onBannerAdLoaded.Raise();  // the loaded banner refreshes at once
        return;
    }
    StartLoad(Format::Banner);
}

// Does nothing, and raises nothing, until a banner is loaded. Displaying does not use the banner
// up, unlike the full-screen formats.
void AdMediation::DisplayBanner() {
    State& s = Live();
    if (s.banner != Load::Ready) {
        return;
    }
    // The strip is built once and then only switched on and off, so its text keeps the sponsor
    // that was set when it was built.
    if (!s.bannerStrip) {
        using namespace Engine::UI;
        Image* strip = WidgetFactory::CreateImage(CanvasRoot(), "AdBanner", {1080, 170},
                                                  Engine::Color{0.12f, 0.15f, 0.24f, 1.0f});
        strip->GetComponent<RectTransform>()->Place({0.5f, 0.0f}, {0, 0}, {1080, 170});
        Text* line = WidgetFactory::CreateText(
            strip->transform(), "Banner_TMP",
            "Ad · " + MutableSettings().sponsor + " · Tap to learn more", {1000, 120}, 40.0f);
        line->SetColor(Engine::Color::white());
        auto* button = strip->gameObject()->AddComponent<Button>();
        button->clickSound.clear();
        strip->Listen(button->onClick, [] { onBannerAdClicked.Raise(); });
        s.bannerStrip = strip->gameObject();
        // The banner lies under any full-screen card.
        strip->transform()->SetSiblingIndex(0);
    }
    s.bannerStrip->SetActive(true);
    s.bannerShown = true;
}

// The banner stays loaded, so DisplayBanner can bring it back without another load.
void AdMediation::HideBanner() {
    State& s = Live();
    if (s.bannerStrip) {
        s.bannerStrip->SetActive(false);
    }
    s.bannerShown = false;
}

// Unlike hiding, this gives up the loaded banner too, so the next display needs a new LoadBanner.
void AdMediation::DestroyBanner() {
    State& s = Live();
    if (Engine::GameObject* strip = s.bannerStrip.Get()) {
        Engine::Object::Destroy(strip);
    }
    s.bannerStrip = nullptr;
    s.bannerShown = false;
    s.banner = Load::None;
}

bool AdMediation::IsBannerShown() {
    return Live().bannerShown;
}

void AdMediation::LoadInterstitial() {
    StartLoad(Format::Interstitial);
}

bool AdMediation::IsInterstitialReady() {
    return Live().interstitial == Load::Ready;
}

// The result is dropped because a refusal reaches the caller through the show-failed event.
void AdMediation::ShowInterstitial() {
    Show(CardKind::Interstitial);
}

bool AdMediation::IsRewardedVideoAvailable() {
    return Live().rewarded == Load::Ready;
}

void AdMediation::ShowRewardedVideo() {
    Show(CardKind::Rewarded);
}

AdMediation::CardKind AdMediation::ShownCard() {
    return Live().kind;
}

double AdMediation::SecondsLeft() {
    const AdCard* card = Live().card.Get();
    return card != nullptr ? card->SecondsLeft() : 0.0;
}

bool AdMediation::CanClose() {
    const AdCard* card = Live().card.Get();
    return card != nullptr && card->CanClose();
}

// The time check sits here and not in CloseNow, because a scripted early close must take a card
// down before its countdown allows it.
bool AdMediation::CloseCard() {
    if (!CanClose()) {
        return false;
    }
    CloseNow();
    return true;
}

void AdMediation::SetSettings(const AdMediationSettings& value) {
    settings.Pin(value);
}

const AdMediationSettings& AdMediation::Settings() {
    return MutableSettings();
}

// Sets the count and does not add to it: two calls with 1 still fail a single load.
void AdMediation::ScriptNextLoadFails(int count) {
    MutableSettings().failNextLoads = count;
}

void AdMediation::ScriptNextShowFails(int count) {
    MutableSettings().failNextShows = count;
}

void AdMediation::ScriptNextCloseEarly(int count) {
    MutableSettings().closeNextEarly = count;
}

// Holds until it is switched off again, while the scripted counts run down by themselves.
void AdMediation::ScriptNoAdvert(bool none) {
    MutableSettings().noAdvert = none;
}

void AdMediation::Reset() {
    StartStateAfresh(state);
    settings.Forget();
}

}  // namespace Sdk
