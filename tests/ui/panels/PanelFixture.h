/*
 * Builds a small scene with a live UIManager and reports what it shows, so panel switching can be
 * checked by name. Build must come first, since the manager pointer and both panel lists are empty
 * until then. A test then drives the manager through ui_ or PressKey, lets SettleSwitch run the
 * frames, and reads the result from Shown, Current and the counters.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/PanelLook.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAbstract.h"
#include "ui/UiFixture.h"

namespace UiTest {

using MyManager::UI::UIManager;
using MyManager::UI::UIPanelAbstract;

// A panel that counts its refreshes and has one button ("OkBt") that counts its presses.
class TestPanel : public UIPanelAbstract {
  public:
    int refreshes = 0;
    int presses = 0;
    void UpdateUI() override { ++refreshes; }
};

// A panel manager with four menus (M0..M3) and three popups (P0..P2) under their parents, each
// with two buttons, "OkBt" (the default) and "OtherBt"; with the game's open and close
// animations or without an animator.
class PanelFixture : public UiFixture {
  public:
    void Build(bool animated) {
        Engine::UI::WidgetFactory::EnsureEventSystem();
        auto* canvas = Engine::UI::WidgetFactory::CreateCanvas("UICanvas", 50);
        auto* menus = Engine::UI::WidgetFactory::CreateRect(canvas->transform(), "Menus");
        auto* popups = Engine::UI::WidgetFactory::CreateRect(canvas->transform(), "Popups");
        for (int i = 0; i < 4; ++i) {
            menus_.push_back(
                AddPanel(menus->transform(), "M" + std::to_string(i), animated, false));
        }
        for (int i = 0; i < 3; ++i) {
            popups_.push_back(
                AddPanel(popups->transform(), "P" + std::to_string(i), animated, true));
        }
        Engine::GameObject* object = Engine::GameObject::Create("UIManager");
        // Held inactive until both parents and the back hook are set, so the manager is never
        // active without them. The panels already exist by then, and LateStart is called by hand
        // last.
        object->SetActive(false);
        ui_ = object->AddComponent<UIManager>();
        ui_->_menu_Parent = menus->transform();
        ui_->_popup_Parent = popups->transform();
        ui_->_backWithoutPanel = [this] { ++backsWithoutPanel_; };
        object->SetActive(true);
        ui_->LateStart();
    }

    // The popup flag only picks the animations, so it changes nothing when animated is false; the
    // caller's parent and list keep menus and popups apart.
    TestPanel* AddPanel(Engine::Transform* parent, const std::string& name, bool animated,
                        bool popup) {
        Engine::GameObject* object = Scenes::CreatePanelObject(parent, name);
        if (animated) {
            Scenes::AddPanelAnimations(object, popup);
        }
        auto* panel = object->AddComponent<TestPanel>();
        auto* ok = Engine::UI::WidgetFactory::CreateButton(object->transform(), "OkBt", "OK");
        ok->Listen(ok->onClick, [panel] { ++panel->presses; });
        // No listener is added here, so pressing this button leaves presses unchanged.
        Engine::UI::WidgetFactory::CreateButton(object->transform(), "OtherBt", "Other")
            ->GetComponent<Engine::UI::RectTransform>()
            ->anchoredPosition = {0, -300};
        panel->SetDefaultButton(ok);
        return panel;
    }

    // The index is not checked: Build must have run, and i must be 0 to 3 here and 0 to 2 for P.
    TestPanel* M(int i) const { return menus_[static_cast<size_t>(i)]; }
    TestPanel* P(int i) const { return popups_[static_cast<size_t>(i)]; }

    // Names of the panels shown, menus then popups, in id order.
    std::string Shown() const {
        // With M1 and P0 active this gives "M1 P0"; with nothing active it stays empty.
        std::string shown;
        for (const auto* list : {&menus_, &popups_}) {
            for (const TestPanel* panel : *list) {
                if (panel->IsActive()) {
                    shown += (shown.empty() ? "" : " ") + panel->gameObject()->name();
                }
            }
        }
        return shown;
    }
    std::string Current() const {
        const UIPanelAbstract* current = ui_->GetCurrentPanel();
        return current != nullptr ? current->gameObject()->name() : "none";
    }

    // Press and release each get a frame of their own. Two frames may not finish an animated
    // switch, so SettleSwitch follows where the end state matters.
    void PressKey(const std::string& key) {
        Engine::Input::QueueKey(key, true);
        Step();
        Engine::Input::QueueKey(key, false);
        Step();
    }
    // Steps until no animated switch is pending (watchdog: 3 s of frames).
    void SettleSwitch() {
        for (int frame = 0; frame < 180 && !ui_->IsFree(); ++frame) {
            Step();
        }
        // A failed ASSERT leaves only this helper; the calling test records the failure and runs
        // on.
        ASSERT_TRUE(ui_->IsFree());
    }

    UIManager* ui_ = nullptr;
    std::vector<TestPanel*> menus_;
    std::vector<TestPanel*> popups_;
    int backsWithoutPanel_ = 0;
};

}  // namespace UiTest
