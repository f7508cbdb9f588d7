/*
 * Loads scene 0 when an update finds Space newly pressed.
 */
#include "core/ReloadSceneHandler.h"

#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"

void ReloadSceneHandler::Update() {
    if (Engine::Input::GetKeyDown("Space")) {
        Engine::SceneManager::LoadScene(0);
    }
}
