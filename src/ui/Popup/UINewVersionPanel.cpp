#include "ui/Popup/UINewVersionPanel.h"

#include "core/GameManager.h"
#include "persistence/GameRemote/GameRemoteData.h"
#include "ui/UIManager.h"

namespace MyManager::UI::Popup {
namespace {

// A version as the remote record may carry it is shown only when it looks like one (digits
// and dots, short), so a damaged record never puts odd text in front of the player.
bool LooksLikeVersion(const std::string& text) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != '.') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string UINewVersionPanel::MessageFor(const std::string& latestVersion) {
    if (!LooksLikeVersion(latestVersion)) {
        return "A new version of Lotrix is out!\nUpdate now for new levels and fixes.";
    }
    return "Lotrix " + latestVersion + " is out!\nUpdate now for new levels and fixes.";
}

void UINewVersionPanel::Initialized(int id, bool isMenu) {
    UIPanelAbstract::Initialized(id, isMenu);
    instance_ = this;
}

void UINewVersionPanel::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
    UIPanelAbstract::OnDestroy();
}

void UINewVersionPanel::OpenPanel() {
    UIPanelAbstract::OpenPanel();
    if (_uIManager != nullptr) {
        _uIManager->PlayAudio_OpenPopup();
    }
}

void UINewVersionPanel::UpdateUI() {
    if (Engine::UI::Text* message = _message_Tmp.Get()) {
        message->SetText(MessageFor(GameRemote::GameRemoteData::Version().value_or("")));
    }
}

void UINewVersionPanel::OnClick_UpdateNowBt() {
    GameManager::OpenURL(GameManager::GgGameLink());
}

}  // namespace MyManager::UI::Popup
