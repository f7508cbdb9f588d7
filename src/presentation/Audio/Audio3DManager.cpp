/*
 * Hands out positional sources from a list that grows on demand; a source becomes busy only when
 * Play is called on it, so two requests with no Play in between return the same one.
 */
#include "presentation/Audio/Audio3DManager.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace MyManager::GameElement::Audio {

void Audio3DManager::LateAwake() {
    _audio3DSources.reserve(20);
}

Audio3DSource* Audio3DManager::Request() {
    std::erase_if(_audio3DSources, [](Audio3DSource* s) { return s == nullptr; });
    for (Audio3DSource* source : _audio3DSources) {
        if (source->IsFree()) {
            return source;
        }
    }
    // With three sources, all busy, the new one gets index 3 and the name "Audio3DSource 3".
    const int index = static_cast<int>(_audio3DSources.size());
    Engine::GameObject* object =
        Engine::GameObject::Create("Audio3DSource " + std::to_string(index), transform());
    auto* source = object->AddComponent<Audio3DSource>(
        index, _templateMinDistance, _templateMaxDistance, _defaultAudioMixerGroup);
    object->SetActive(false);
    _audio3DSources.push_back(source);
    return source;
}

void Audio3DManager::Release() {
    for (Audio3DSource* source : _audio3DSources) {
        if (!source->IsFree()) {
            source->Release();
        }
    }
}

}  // namespace MyManager::GameElement::Audio
