/*
 * Keeps positional sounds in a map and plays them through a source borrowed from the pool. Both
 * routes, at a point or after a node, pass through Lookup first, so the pool is known to exist
 * before Request is called. The source then does the work and reports failure by being free again.
 */
#include "presentation/Audio/Audio3DAsset.h"

#include <string>

#include "core/GameManager.h"
#include "platform/engine/Debug.h"
#include "presentation/Audio/Audio3DManager.h"
#include "presentation/Audio/Audio3DSource.h"

namespace MyManager::GameElement::Audio {
namespace {

void DebugWarning(const std::string& message) {
    if (GameManager::IsEnable_Debug()) {
        Engine::Debug::LogWarning(message);
    }
}

}  // namespace

// An existing key has its data replaced.
void Audio3DAsset::Add(std::string key, Audio3DClipData data) {
    entries_[std::move(key)] = std::move(data);
}

// std::less<> lets the map compare a string_view directly, with no temporary string. The pointer
// is into the map; adding other keys leaves it valid.
const Audio3DClipData* Audio3DAsset::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it != entries_.end() ? &it->second : nullptr;
}

const Audio3DClipData* Audio3DAsset::Lookup(std::string_view key) const {
    const Audio3DClipData* data = Find(key);
    if (data == nullptr) {
        DebugWarning("(audio3DClipData == null) key: " + std::string(key));
    } else if (Audio3DManager::Instance() == nullptr) {
        DebugWarning("(Audio3DManager.Instance == null)");
        return nullptr;
    }
    return data;
}

Audio3DSource* Audio3DAsset::Play(std::string_view key, Engine::Vector3 pos) const {
    const Audio3DClipData* data = Lookup(key);
    if (data == nullptr) {
        return nullptr;
    }
    Audio3DSource* source = Audio3DManager::Instance()->Request();
    source->Play(*data, pos);
    // A source that could not start has already released itself and may be handed out again, so
    // the caller gets null instead.
    return source->IsFree() ? nullptr : source;
}

Audio3DSource* Audio3DAsset::Play(std::string_view key, Engine::Transform* trans) const {
    return Play(key, trans, Engine::Vector3::zero());
}

Audio3DSource* Audio3DAsset::Play(std::string_view key, Engine::Transform* trans,
                                  Engine::Vector3 offset) const {
    const Audio3DClipData* data = Lookup(key);
    if (data == nullptr) {
        return nullptr;
    }
    Audio3DSource* source = Audio3DManager::Instance()->Request();
    source->Play(*data, trans, offset);
    return source->IsFree() ? nullptr : source;
}

}  // namespace MyManager::GameElement::Audio
