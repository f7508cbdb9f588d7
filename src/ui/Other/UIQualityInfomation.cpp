/*
 * Writes the frame rate and ping into the Text on its own object. The first LateUpdate that finds
 * a GameManager decides whether the read-out stays or is switched off, and that decision is made
 * once. From then on the text is refreshed only while the label exists and the manager is
 * initialized.
 */
#include "ui/Other/UIQualityInfomation.h"

#include <cmath>
#include <cstdio>

#include "core/GameManager.h"
#include "persistence/GameSetting/GameSettingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "services/Networking/CheckInternetable.h"

namespace MyManager::UI::Other {

std::string UIQualityInfomation::Format(float fps, int pingMs) {
    // std::lround has no defined result for infinity or NaN, so those count as 0; 59.6 gives "60"
    // and 7.2 gives "07".
    const long rounded = std::isfinite(fps) ? std::lround(std::fabs(fps)) : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%02ld fps\n%d ms", rounded, pingMs);
    return text;
}

void UIQualityInfomation::Start() {
    _infomation_Tmp = GetComponent<Engine::UI::Text>();
}

void UIQualityInfomation::LateUpdate() {
    if (!isInitialized) {
        if (GameManager::Instance() == nullptr) {
            return;
        }
        isInitialized = true;
        if (!(GameManager::IsEnable_Debug() && GameManager::IsTestMode() &&
              !GameManager::IsRecordMode())) {
            gameObject()->SetActive(false);
            return;
        }
    }
    Engine::UI::Text* label = _infomation_Tmp.Get();
    if (label == nullptr || !GameManager::IsInitialized()) {
        return;
    }
    const std::string text =
        Format(GameSetting::GameSettingManager::Fps(), Networking::CheckInternetable::PingMs());
    if (text != label->text()) {
        label->SetText(text);
    }
}

}  // namespace MyManager::UI::Other
