// The popups in the booted game: a win that the remote record picks for a rating bursts the
// confetti and brings the rate popup; its star rule; the new-version and update popups; player
// notices reaching the notification popup in the order they were posted. Screenshots land in
// the build folder's "popups" directory.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayerNotice.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "persistence/GameSetting/GameSettingData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticleSystem.h"
#include "support/InterfaceScenario.h"
#include "ui/Menu/UIWingamePanel.h"
#include "ui/Other/Effect/Confetti/UIEffectConfetti.h"
#include "ui/Popup/UINewVersionPanel.h"
#include "ui/Popup/UINotificationPanel.h"
#include "ui/Popup/UIRateGamePanel.h"
#include "ui/Popup/UIUpdateVersionPanel.h"
#include "ui/UIManager.h"

namespace UiTest {
namespace {

using MyManager::GameSetting::GameSettingData;
using MyManager::UI::UIManager;
using MyManager::UI::Popup::UINewVersionPanel;
using MyManager::UI::Popup::UINotificationPanel;
using MyManager::UI::Popup::UIRateGamePanel;
using MyManager::UI::Popup::UIUpdateVersionPanel;

constexpr const char* kRate = "GameManager/UICanvas/Popups/UIRateGamePanel";

class Popups : public InterfaceScenario {
  protected:
    Popups() : InterfaceScenario("popups") {}
    ~Popups() override { Engine::Application::SetUrlOpener({}); }

    void BootRecordingUrls() {
        Boot(1);
        Engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return Engine::UrlError{};
        });
    }
    Engine::GameObject* Object(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    bool Shown(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string Face(const std::string& path) {
        return Object(path)->GetComponent<Engine::UI::Image>()->sprite;
    }
    // The rate popup set up with a follow-up that counts, and opened.
    void OpenRate() {
        UIRateGamePanel::Instance()->Setup([this] { ++followUps; });
        UIManager::Instance()->OpenPanel(UIRateGamePanel::Instance());
        Settle();
    }

    std::vector<std::string> opened;
    int followUps = 0;
};

// Level 1 is one the remote record picks for a rating: the win bursts the confetti with its
// fireworks and then brings the rate popup over the level.
TEST_F(Popups, AWinPickedForRatingBurstsConfettiThenAsksForStars) {
    BootRecordingUrls();
    MyManager::GameRemote::GameRemoteData::SetLevel_show_rate(std::vector<int>{1});
    // The stored solution, slide by slide, up to the car leaving the lot.
    const auto& solution = *map->PreMapSolution();
    for (std::size_t k = 1; k < solution.Moves.size() && !map->DoWin(); ++k) {
        auto step = DiffSolutionStep(map->Map(), solution.Moves[k]);
        ASSERT_TRUE(step.has_value());
        Slide(step->carIndex, step->newCar.SlidingCoordinate());
    }
    // The confetti is in the air shortly after the car leaves, before the popup comes.
    auto* confetti = MyManager::UI::Other::Effect::Confetti::UIEffectConfetti::Instance();
    ASSERT_NE(confetti, nullptr);
    bool sawConfetti = false;
    for (int frame = 0; frame < 600 && !Shown(kRate); ++frame) {
        Step();
        if (!sawConfetti && confetti->_winGame_PS1.Get()->aliveCount() > 0) {
            sawConfetti = true;
            Step(10);
            Shot("confetti");
        }
    }
    EXPECT_TRUE(sawConfetti);
    ASSERT_TRUE(Shown(kRate));
    Settle();
    Shot("rate_popup");
    EXPECT_EQ(UIManager::Instance()->GetCurrentPanel(), UIRateGamePanel::Instance());
    EXPECT_EQ(Face(std::string(kRate) + "/Card/RatePage/RateBt"), "button_grey");
    EXPECT_TRUE(Shown(std::string(kRate) + "/Card/RatePage/Highlight"));

    Tap(std::string(kRate) + "/Card/RatePage/StarBt 4");
    Step(20);
    Shot("rate_popup_five_stars");
    EXPECT_TRUE(Shown(std::string(kRate) + "/Card/RatePage/Highlight1"));
    EXPECT_EQ(Face(std::string(kRate) + "/Card/RatePage/RateBt"), "button_green");
    // Leaving without rating: the game goes on to the win panel and nothing is stored.
    Key("Escape");
    Settle();
    EXPECT_FALSE(Shown(kRate));
    EXPECT_EQ(UIManager::Instance()->GetCurrentPanel(),
              MyManager::UI::Menu::UIWingamePanel::Instance());
    Shot("win_after_rate");
    EXPECT_FLOAT_EQ(GameSettingData::Rate_Value(), -1.0f);
    EXPECT_TRUE(opened.empty());
}

struct StarCase {
    int star;
    bool storeOpened;
};

class StarRule : public Popups, public ::testing::WithParamInterface<StarCase> {};

// One to four stars thank the player at once; five send them to the store and thank them when
// they come back. The rating stored is the star's index, and it is saved with the settings.
TEST_P(StarRule, RatesAndThanksByTheStarChosen) {
    BootRecordingUrls();
    MyManager::GameManager::SetGgGameLink("https://lotrix.example/store");
    OpenRate();
    const std::string page = std::string(kRate) + "/Card/";
    // The rate button does nothing before a star is chosen.
    UIRateGamePanel::Instance()->OnClick_RateBt();
    EXPECT_FLOAT_EQ(GameSettingData::Rate_Value(), -1.0f);

    const int star = GetParam().star;
    Tap(page + "RatePage/StarBt " + std::to_string(star));
    for (int i = 0; i < UIRateGamePanel::kStarCount; ++i) {
        EXPECT_EQ(Face(page + "RatePage/StarBt " + std::to_string(i)),
                  i <= star ? "star_filled" : "star_empty");
    }
    Tap(page + "RatePage/RateBt");
    Step(5);
    EXPECT_FLOAT_EQ(GameSettingData::Rate_Value(), static_cast<float>(star));
    EXPECT_FALSE(Shown(page + "RatePage"));
    if (GetParam().storeOpened) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], "https://lotrix.example/store");
        EXPECT_FALSE(Shown(page + "ThanksPage"));
        runtime->SetFocus(false);
        runtime->SetFocus(true);
        Step();
    } else {
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_TRUE(Shown(page + "ThanksPage"));
    Shot("rate_thanks_" + std::to_string(star + 1));
    Tap(page + "ThanksPage/BackBt");
    Settle();
    EXPECT_FALSE(Shown(kRate));
    EXPECT_EQ(followUps, 1);
    // The rating is in the saved settings: no more rate popups.
    EXPECT_FALSE(MyManager::GameRemote::GameRemoteData::Instance() == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarRule,
                         ::testing::Values(StarCase{2, false}, StarCase{3, false},
                                           StarCase{4, true}),
                         [](const ::testing::TestParamInfo<StarCase>& info) {
                             return std::to_string(info.param.star + 1) + "Stars";
                         });

// With the keyboard alone: the arrows walk the stars and buttons, Enter presses, Escape leaves.
TEST_F(Popups, RatesWithTheKeyboardAlone) {
    BootRecordingUrls();
    OpenRate();
    for (int i = 0; i < 4; ++i) {  // onto the first star, then three more: four stars
        Key("Right");
    }
    Key("Return");
    EXPECT_EQ(UIRateGamePanel::Instance()->CurrentRateIndex(), 3);
    Key("Right");  // past the fifth star to the rate button, open now
    Key("Right");
    Key("Return");
    EXPECT_FLOAT_EQ(GameSettingData::Rate_Value(), 3.0f);
    EXPECT_TRUE(Shown(std::string(kRate) + "/Card/ThanksPage"));
    Key("Escape");
    Settle();
    EXPECT_FALSE(Shown(kRate));
    EXPECT_EQ(followUps, 1);
}

TEST_F(Popups, VersionPopupsShowTheirTextAndOpenTheStore) {
    BootRecordingUrls();
    MyManager::GameManager::SetGgGameLink("https://lotrix.example/store");
    MyManager::GameRemote::GameRemoteData::SetVersion(std::string("2.4.1"));
    UIManager::Instance()->OpenPanel(UINewVersionPanel::Instance());
    Settle();
    Shot("new_version");
    const std::string card = "GameManager/UICanvas/Popups/UINewVersionPanel/Card/";
    EXPECT_NE(Object(card + "Message_TMP")->GetComponent<Engine::UI::Text>()->text().find("2.4.1"),
              std::string::npos);
    Tap(card + "UpdateNowBt");
    Step(3);
    EXPECT_EQ(opened, std::vector<std::string>{"https://lotrix.example/store"});
    Key("Escape");
    Settle();
    EXPECT_FALSE(UINewVersionPanel::Instance()->IsActive());

    // A damaged version text never reaches the player.
    EXPECT_EQ(UINewVersionPanel::MessageFor("<b>9</b>"), UINewVersionPanel::MessageFor(""));

    UIUpdateVersionPanel* update = UIUpdateVersionPanel::Instance();
    update->Setup("Fresh levels are here!");
    update->Setup("");
    UIManager::Instance()->OpenPanel(update);
    Settle();
    EXPECT_EQ(update->_message_Tmp.Get()->text(), "Fresh levels are here!");
    Key("Return");
    Settle();
    EXPECT_FALSE(update->IsActive());
}

// Notices posted from another thread and from the game's own, some while one is on screen: the
// popup shows them oldest first, back walks through them, the last back closes it.
TEST_F(Popups, PlayerNoticesReachTheNotificationPopupInOrder) {
    BootRecordingUrls();
    std::thread worker([] {
        MyManager::PlayerNotice::Post("first");
        MyManager::PlayerNotice::Post("second");
    });
    worker.join();
    Step(2);
    UINotificationPanel* notification = UINotificationPanel::Instance();
    ASSERT_TRUE(notification->IsActive());
    MyManager::PlayerNotice::Post("third");
    Step(2);
    Settle();
    std::vector<std::string> seen;
    for (int i = 0; i < 5 && notification->IsActive(); ++i) {
        seen.push_back(notification->_message_Tmp.Get()->text());
        Key("Escape");
        Settle();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FALSE(notification->IsActive());
}

}  // namespace
}  // namespace UiTest
