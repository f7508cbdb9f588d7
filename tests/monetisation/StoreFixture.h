#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "AdsFixture.h"
#include "monetisation/IAP/IAPManager.h"
#include "platform/engine/GameObject.h"
#include "platform/host/FrameCapture.h"
#include "platform/sdk/Store.h"
#include "platform/sdk/StoreDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/Popup/UINotificationPanel.h"

namespace StoreTest {

using MyManager::Plugin::IAP::IAPManager;

// The store answers within a few frames and approves pending purchases after 0.3 s.
inline Sdk::StoreSettings QuickStore() {
    Sdk::StoreSettings settings;
    settings.initSeconds = 0.05;
    settings.pendingSeconds = 0.3;
    return settings;
}

// The booted game (AdsFixture) with the store stand-in on quick timings; the game can be
// stopped and started again over the same data folder.
class StoreFixture : public AdsTest::AdsFixture {
  protected:
    StoreFixture() {
        Sdk::Store::Reset();
        Sdk::Store::SetSettings(settings_);
    }
    ~StoreFixture() override { Sdk::Store::Reset(); }

    // Boots and waits until the purchase manager has the store.
    void BootStore() {
        Boot();
        ASSERT_NE(IAPManager::Instance(), nullptr);
        ASSERT_TRUE(StepUntil([] { return IAPManager::Instance()->IsInitialized(); }))
            << "the store did not become ready";
        Step(3);
    }

    // Stops the game and starts it again on the same data folder, as a player does.
    void Restart() {
        runtime_.reset();
        Engine::SceneManager::ClearScenes();
        ResetServices();
        Sdk::AdMediation::Reset();
        Sdk::Store::Reset();
        Engine::Input::Reset();
        Net::NetworkStatus::SetOverride(true);
        Sdk::ServiceSettings settings;
        settings.internetHosts = {"127.0.0.1:9"};
        Sdk::ServiceSettings::Set(settings);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        runtime_->SetInputHook([] { Engine::Input::BeginFrame(); });
        Sdk::AdMediation::SetSettings(AdsTest::ShortAdverts());
        Sdk::Store::SetSettings(settings_);
        BootStore();
    }

    // Presses an interface button through the event system, as a player's tap does.
    void Tap(Engine::UI::Button* button) {
        ASSERT_NE(button, nullptr);
        const Engine::Vector2 at =
            button->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Down, at);
        Step();
        Engine::Input::QueuePointer(Engine::PointerEvent::Kind::Up, at);
        Step();
    }

    // Buys through the dialog: the buy button, then the dialog's "BuyBt".
    void BuyWithDialog(const std::string& productId) {
        IAPManager::BuyProduct_Handle(productId);
        ASSERT_TRUE(StepUntil([] { return Sdk::Store::ShownDialog() != nullptr; }))
            << "no purchase dialog for " << productId;
        Tap(Sdk::Store::ShownDialog()->BuyButton());
    }

    // Whether the notification popup shows or queues `text`.
    static bool Notified(const std::string& text) {
        auto* popup = MyManager::UI::Popup::UINotificationPanel::Instance();
        if (popup == nullptr) {
            return false;
        }
        if (popup->_message_Tmp && popup->_message_Tmp->text() == text &&
            popup->gameObject()->activeSelf()) {
            return true;
        }
        const auto& queue = popup->Queue();
        return std::any_of(queue.begin(), queue.end(),
                           [&text](const auto& entry) { return entry._message == text; });
    }

    // A picture of the frame for a person to look at, in the build folder's "store".
    static void Screenshot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(LOTRIX_BUILD_DIR) / "store";
        std::filesystem::create_directories(folder);
        Engine::FrameCapture::WritePng(folder / name, 540, 960);
    }

    bool Logged(const std::string& part) {
        const auto lines = Messages();
        return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    Sdk::StoreSettings settings_ = QuickStore();
};

}  // namespace StoreTest
