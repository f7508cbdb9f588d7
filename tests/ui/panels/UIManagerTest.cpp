/*
 * Drives the panel manager through the fixture's small set of menus, M(n), and popups, P(n), and
 * compares what is visible and what is current as short texts such as "M0 P1". Two tables replay
 * rules, one through direct calls and one through the Escape key; the single tests cover switches,
 * taps, Enter, deferred actions and lookup by id. Build comes first in each test and decides
 * whether the panels have animators. With them a switch between menus stays pending until
 * SettleSwitch, without them it is finished when the call returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "ui/panels/PanelFixture.h"

namespace UiTest {
namespace {

// One step of a history case: open a menu or popup, switch to a menu, go back.
struct Op {
    enum Kind { OpenMenu, OpenPopup, SwitchTo, Back } kind;
    // Index passed to M() or P(); Back ignores it, so {Op::Back} can leave it at 0.
    int id = 0;
};

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
struct HistoryCase {
    const char* name;
    std::vector<Op> ops;
    // Separated by spaces and not in the order of opening: P2 opened before P1 still reads "P1
    // P2".
    const char* shown;    // panels visible afterwards
    const char* current;  // GetCurrentPanel afterwards
};

class PanelHistory : public PanelFixture, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(PanelHistory, ShowsAndWalksBackByTheRules) {
    // Without animators each switch completes inside its call, so the steps can follow one another
    // with no settling between them.
    Build(false);
    for (const Op& op : GetParam().ops) {
        switch (op.kind) {
            case Op::OpenMenu:
                ui_->OpenPanel(M(op.id));
                break;
            case Op::OpenPopup:
                ui_->OpenPanel(P(op.id));
                break;
            case Op::SwitchTo:
                ui_->SwitchPanel(M(op.id));
                break;
            case Op::Back:
                ui_->BackPanel();
                break;
        }
    }
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(Current(), GetParam().current);
}

// The number of a panel is also its layer: opening 3, 2, 1 leaves only M1, while 1 then 3 leaves
// both. The history holds a menu once: after 0, 1, 0 it reads 1, 0, so back lands on M1.
INSTANTIATE_TEST_SUITE_P(
    Rules, PanelHistory,
    ::testing::Values(
        HistoryCase{"LowerMenuClosesHigherOnes",
                    {{Op::OpenMenu, 3}, {Op::OpenMenu, 2}, {Op::OpenMenu, 1}},
                    "M1",
                    "M1"},
        HistoryCase{"HigherMenuOverLowerLeavesItVisible",
                    {{Op::OpenMenu, 1}, {Op::OpenMenu, 3}},
                    "M1 M3",
                    "M3"},
        HistoryCase{"LowerPopupGoesUnderTheTopOne",
                    {{Op::OpenMenu, 0}, {Op::OpenPopup, 2}, {Op::OpenPopup, 1}},
                    "M0 P1 P2",
                    "P2"},
        HistoryCase{"BackClosesTheTopPopupFirst",
                    {{Op::OpenMenu, 0}, {Op::OpenPopup, 2}, {Op::OpenPopup, 1}, {Op::Back}},
                    "M0 P1",
                    "P1"},
        HistoryCase{"BackFromTheOnlyPopupReturnsToTheMenu",
                    {{Op::OpenMenu, 0}, {Op::OpenPopup, 0}, {Op::Back}},
                    "M0",
                    "M0"},
        HistoryCase{"BackWithOneMenuDoesNothing", {{Op::OpenMenu, 2}, {Op::Back}}, "M2", "M2"},
        HistoryCase{"BackReturnsToThePreviousMenu",
                    {{Op::OpenMenu, 0}, {Op::SwitchTo, 2}, {Op::Back}},
                    "M0",
                    "M0"},
        HistoryCase{"ReopeningAMenuMovesItToTheEndOfTheHistory",
                    {{Op::OpenMenu, 0}, {Op::SwitchTo, 1}, {Op::SwitchTo, 0}, {Op::Back}},
                    "M1",
                    "M1"},
        HistoryCase{"NothingOpenNothingCurrent", {{Op::Back}}, "", "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFixture, BackToAMenuLeftVisibleRefreshesItWithoutReplayingItsOpening) {
    Build(true);
    ui_->OpenPanel(M(0));
    SettleSwitch();
    // Lets the opening run well past the time checked below, so that a restart would show as a
    // smaller StateTime.
    Step(30);
    // Taken once the menu has settled, so the refreshes of its own opening are not counted.
    const int refreshes = M(0)->refreshes;
    ui_->OpenPanel(P(0));
    ui_->BackPanel();
    SettleSwitch();
    Step();
    EXPECT_EQ(M(0)->refreshes, refreshes + 1);
    auto* anim = M(0)->GetComponent<Engine::Animator>();
    // A replayed opening would be in "Open" as well; only the time spent in the state tells the
    // two apart.
    EXPECT_EQ(anim->CurrentState(), "Open");
    EXPECT_GE(anim->StateTime(), 0.24f) << "the open animation was not started again";
    EXPECT_EQ(Shown(), "M0");
}

TEST_F(PanelFixture, AnimatedSwitchWaitsForTheCloseAndIgnoresEverythingMeanwhile) {
    Build(true);
    ui_->OpenPanel(M(0));
    // Each callback notes the panel's visibility at the moment it runs, so one comparison checks
    // both the order of the callbacks and what was on screen.
    std::vector<std::string> order;
    ui_->SwitchPanel(
        M(1), [&] { order.push_back(M(0)->IsActive() ? "first:M0 shown" : "first:M0 hidden"); },
        [&] { order.push_back(M(1)->IsActive() ? "second:M1 shown" : "second:M1 hidden"); });
    ASSERT_FALSE(ui_->IsFree());
    EXPECT_TRUE(M(0)->IsActive()) << "the leaving menu plays its close animation";
    // A second press of any switch, a menu opening, a close and back: all ignored.
    ui_->SwitchPanel(M(2), [&] { order.push_back("second switch"); });
    ui_->OpenPanel(M(3));
    ui_->ClosePanel(M(0));
    ui_->BackPanel();
    ui_->OpenPanel(P(0));  // popups still open
    EXPECT_TRUE(P(0)->IsActive());
    ui_->ClosePanel(P(0));
    EXPECT_TRUE(P(0)->IsActive()) << "no close while a switch is pending";
    // Closed through the panel itself, since the manager has just refused; the final check expects
    // M1 alone.
    P(0)->ClosePanel();
    SettleSwitch();
    // "second switch" is missing from the list: an ignored switch drops its callback and does not
    // queue it for later.
    EXPECT_EQ(order, (std::vector<std::string>{"first:M0 hidden", "second:M1 shown"}));
    EXPECT_EQ(Shown(), "M1");
}

TEST_F(PanelFixture, TappingALeavingPanelDoesNothing) {
    Build(true);
    ui_->OpenPanel(M(0));
    Step(30);
    ui_->SwitchPanel(M(1));
    auto* ok = M(0)->DefaultButton();
    // Adds 100 beside the 1 that the panel's own handler adds, so the total tells which handlers
    // ran: 0 for none, 101 for both once.
    ok->Listen(ok->onClick, [&] { M(0)->presses += 100; });
    ok->Press();
    EXPECT_EQ(M(0)->presses, 0);
    SettleSwitch();
    ui_->OpenPanel(M(0));
    Step();
    M(0)->DefaultButton()->Press();
    EXPECT_EQ(M(0)->presses, 101) << "the panel takes taps again once it is back";
}

TEST_F(PanelFixture, APanelWithoutAnimatorSwitchesAtOnce) {
    Build(false);
    ui_->OpenPanel(M(0));
    ui_->SwitchPanel(M(1));
    EXPECT_TRUE(ui_->IsFree());
    EXPECT_EQ(Shown(), "M1");
}

// The panels do have animators here, yet the manager is free at once and the menu is already
// hidden, with no settling.
TEST_F(PanelFixture, SwitchToAPopupIsNeverAnimated) {
    Build(true);
    ui_->OpenPanel(M(0));
    ui_->SwitchPanel(P(1));
    EXPECT_TRUE(ui_->IsFree());
    EXPECT_EQ(Shown(), "P1");
    EXPECT_EQ(Current(), "P1");
}

// The back key (Escape) at each layer of the interface.
struct BackKeyCase {
    const char* name;
    // Runs inside the test body, because the table is built before there is a fixture to arrange.
    // The lambdas stand outside the class, so the fixture members they use must be public.
    std::function<void(PanelFixture&)> arrange;
    const char* shownAfter;
    // Back presses that found no panel to handle them. A press that a panel swallows without
    // closing counts as 0.
    int backsWithoutPanel;
};

class BackKeyTest : public PanelFixture, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, WalksBackOneStep) {
    Build(true);
    GetParam().arrange(*this);
    // Back is ignored while a switch is pending, so the arrangement has to finish before the key
    // is pressed.
    SettleSwitch();
    Step(30);
    PressKey("Escape");
    SettleSwitch();
    EXPECT_EQ(Shown(), GetParam().shownAfter);
    EXPECT_EQ(backsWithoutPanel_, GetParam().backsWithoutPanel);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, BackKeyTest,
    ::testing::Values(BackKeyCase{"NoPanelAsksTheScene", [](PanelFixture&) {}, "", 1},
                      BackKeyCase{"OnlyPopupWithNoMenuUnderItCloses",
                                  [](PanelFixture& f) { f.ui_->OpenPanel(f.P(1)); }, "", 0},
                      BackKeyCase{"OneMenuStays", [](PanelFixture& f) { f.ui_->OpenPanel(f.M(1)); },
                                  "M1", 0},
                      BackKeyCase{"SecondMenuReturnsToTheFirst",
                                  [](PanelFixture& f) {
                                      f.ui_->OpenPanel(f.M(0));
                                      f.ui_->SwitchPanel(f.M(2));
                                  },
                                  "M0", 0},
                      BackKeyCase{"PopupOverAMenuCloses",
                                  [](PanelFixture& f) {
                                      f.ui_->OpenPanel(f.M(0));
                                      f.ui_->OpenPanel(f.P(1));
                                  },
                                  "M0", 0},
                      BackKeyCase{"TopOfTwoPopupsCloses",
                                  [](PanelFixture& f) {
                                      f.ui_->OpenPanel(f.M(0));
                                      // P2 is opened first but stays above P0, so Escape closes P2
                                      // and leaves P0.
                                      f.ui_->OpenPanel(f.P(2));
                                      f.ui_->OpenPanel(f.P(0));
                                  },
                                  "M0 P0", 0},
                      BackKeyCase{"PanelWithBackSwitchedOffStays",
                                  [](PanelFixture& f) {
                                      f.ui_->OpenPanel(f.M(0));
                                      f.ui_->OpenPanel(f.P(1));
                                      // The blocked popup still takes the key: the menu under it
                                      // stays and the scene is not asked either.
                                      f.P(1)->_isEnable_BackBt = false;
                                  },
                                  "M0 P1", 0},
                      BackKeyCase{"BackSwitchedOffForTheWholeInterface",
                                  [](PanelFixture& f) {
                                      f.ui_->OpenPanel(f.M(0));
                                      f.ui_->OpenPanel(f.P(1));
                                      f.ui_->SetIsEnable_BackBt(false);
                                  },
                                  "M0 P1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFixture, EnterPressesTheFocusedButtonElseTheDefaultOne) {
    Build(false);
    ui_->OpenPanel(M(0));
    ui_->OpenPanel(P(1));
    int other = 0;
    // The second child is a button other than the default one, with a counter of its own.
    auto* otherBt = P(1)->gameObject()
                        ->transform()
                        ->GetChild(1)
                        ->gameObject()
                        ->GetComponent<Engine::UI::Button>();
    otherBt->Listen(otherBt->onClick, [&] { ++other; });
    PressKey("Return");
    EXPECT_EQ(P(1)->presses, 1) << "nothing focused: the default button";
    EXPECT_EQ(M(0)->presses, 0) << "only the top panel";
    PressKey("Tab");  // the default button
    PressKey("Tab");  // the next one
    PressKey("Return");
    EXPECT_EQ(other, 1);
    // Moves the focus back to the default button; the keypad's Enter then has to act like Return,
    // giving its second press.
    PressKey("Up");
    PressKey("Keypad Enter");
    EXPECT_EQ(P(1)->presses, 2);
    // Enter in a text field of the panel ends the typing and presses nothing.
    auto* field = Engine::UI::WidgetFactory::CreateInputField(P(1)->transform(), "NameField", "");
    Engine::UI::EventSystem::current()->SetSelectedGameObject(field->gameObject());
    PressKey("Return");
    EXPECT_EQ(P(1)->presses, 2);
    // A focused button of a panel that is no longer on top is not pressed.
    ui_->BackPanel();
    // With the popup gone, Enter falls to the default button of the menu, now the top panel.
    PressKey("Return");
    EXPECT_EQ(M(0)->presses, 1);
    EXPECT_EQ(P(1)->presses, 2);
}

TEST_F(PanelFixture, AdvertSeamRunsDeferredActionsAtOnceWithoutAnAdvertManager) {
    Build(false);
    int runs = 0;
    // No frame is stepped here: the action has to run before the call returns.
    ui_->ShowAdWithPanel([&] { ++runs; }, false);
    EXPECT_EQ(runs, 1);
    ui_->ShowAdWithPanel([&] { ++runs; }, true);  // no interstitial can be shown
    EXPECT_EQ(runs, 2);
    // Calling an empty std::function throws, so getting past this line is the check.
    ui_->ShowAdWithPanel({}, true);  // a missing action is only noted
}

TEST_F(PanelFixture, AFaultInADeferredActionIsLoggedAndTheFrameGoesOn) {
    Build(false);
    int after = 0;
    // AdAction is static and outlives the panels of one test, so it must not be left set.
    UIManager::AdAction = [] { throw std::runtime_error("broken reward"); };
    ui_->OnInterstitialFinished();
    Step();
    // Cleared although the action threw, so the next finished advert cannot run it again.
    EXPECT_FALSE(static_cast<bool>(UIManager::AdAction));
    // A second action shows that the manager still works after the fault, and that it runs once.
    UIManager::AdAction = [&] { ++after; };
    ui_->OnInterstitialFinished();
    Step();
    EXPECT_EQ(after, 1);
}

TEST_F(PanelFixture, RewardsReachOnlyAPanelThePlayerSees) {
    Build(false);
    EXPECT_FALSE(M(0)->AcceptsReward());
    ui_->OpenPanel(M(0));
    EXPECT_TRUE(M(0)->AcceptsReward());
    // No animators, so M0 is already hidden when it is asked again.
    ui_->SwitchPanel(M(1));
    EXPECT_FALSE(M(0)->AcceptsReward());
}

TEST_F(PanelFixture, IdsFollowTheChildOrderAndOutOfRangeIsNull) {
    Build(false);
    EXPECT_EQ(ui_->GetMenuPanel(3), M(3));
    EXPECT_EQ(ui_->GetPopupPanel(0), P(0));
    // The menus have ids 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(ui_->GetMenuPanel(4), nullptr);
    EXPECT_EQ(ui_->GetPopupPanel(-1), nullptr);
    EXPECT_FALSE(M(2)->IsEnable_OpenAnim()) << "no animator, no open animation";
}

}  // namespace
}  // namespace UiTest
