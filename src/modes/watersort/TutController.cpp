#include "modes/watersort/TutController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

void TutController::Start() {
    if (Engine::PlayerPrefs::GetInt(tutName, 0) == 1) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::PlayerPrefs::SetInt(tutName, 1);
    Engine::PlayerPrefs::Save();
    shownFrame_ = Engine::Time::frameCount();
}

void TutController::Update() {
    // A press in the frame the overlay appeared belongs to what opened the level.
    if (Engine::Time::frameCount() > shownFrame_ && Engine::Input::GetMouseButtonDown(0)) {
        gameObject()->SetActive(false);
    }
}
