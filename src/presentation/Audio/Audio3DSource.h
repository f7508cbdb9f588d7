#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "presentation/Audio/Audio3DClipData.h"

namespace MyManager::GameElement::Audio {

// One pooled positional sound source: plays a sound at a point or following a node, louder the
// nearer it is to the listener (full within its minimum distance, fading as
// minDistance / distance, silent past its maximum) and panned to the listener's side. It frees
// itself (stopped, defaults back, hidden) once its sound has ended.
class Audio3DSource : public Engine::Component {
  public:
    // A source of the pool; `minDistance`/`maxDistance` are the template's.
    Audio3DSource(int index, float minDistance, float maxDistance,
                  Engine::Audio::AudioGroupId defaultGroup);

    void Play(const Audio3DClipData& data, Engine::Vector3 position);
    void Play(const Audio3DClipData& data, Engine::Transform* follow,
              Engine::Vector3 offset = Engine::Vector3::zero());
    // Stops and returns to the pool.
    void Release();

    int Index() const { return _index; }
    bool IsFree() const { return _isFree; }
    bool IsFollowing() const { return _isFollowing; }
    Engine::Audio::SourceId SourceId() const { return source_; }
    Engine::Audio::AudioGroupId Group() const { return group_; }
    float MinDistance() const { return minDistance_; }
    float MaxDistance() const { return maxDistance_; }
    // The level and pan the source has for the listener where it is now.
    float Loudness() const;
    float Pan() const;

    std::string TypeName() const override { return "Audio3DSource"; }

  protected:
    void Update() override;

  private:
    bool Start(const Audio3DClipData& data);
    void Follow();
    void Spatialise();

    int _index;
    bool _isFree = true;
    bool _isFollowing = false;
    Engine::Ref<Engine::Transform> _followTrans;
    Engine::Vector3 _followOffset;
    float _minDistance;
    float _maxDistance;
    Engine::Audio::AudioGroupId defaultGroup_;
    Engine::Audio::AudioGroupId group_;
    float minDistance_;
    float maxDistance_;
    float volume_ = 1.0f;
    Engine::Audio::SourceId source_ = Engine::Audio::kNoSource;
};

}  // namespace MyManager::GameElement::Audio
