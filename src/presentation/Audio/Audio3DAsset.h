#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "presentation/Audio/Audio3DClipData.h"

namespace Engine {
class Transform;
}

namespace MyManager::GameElement::Audio {

class Audio3DSource;

// Positional sounds by key, played through the Audio3DManager's pool.
class Audio3DAsset {
  public:
    void Add(std::string key, Audio3DClipData data);
    const Audio3DClipData* Find(std::string_view key) const;

    // At a point, or following a node (with an offset). The source, or null when nothing
    // plays (no pool, unknown key, no clip, no node).
    Audio3DSource* Play(std::string_view key, Engine::Vector3 pos) const;
    Audio3DSource* Play(std::string_view key, Engine::Transform* trans) const;
    Audio3DSource* Play(std::string_view key, Engine::Transform* trans,
                        Engine::Vector3 offset) const;

  private:
    const Audio3DClipData* Lookup(std::string_view key) const;

    std::map<std::string, Audio3DClipData, std::less<>> entries_;
};

}  // namespace MyManager::GameElement::Audio
