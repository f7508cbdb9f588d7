#pragma once

#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "platform/audio/AudioGroupId.h"
#include "presentation/Audio/Audio3DSource.h"

namespace MyManager::GameElement::Audio {

// The pool of positional sound sources. Sources are made under this manager as they are
// needed and reused once their sound has ended.
class Audio3DManager : public Abstract::SingletonAbstract<Audio3DManager> {
  public:
    // The first free source, or a new one made from the template.
    Audio3DSource* Request();
    // Frees every busy source (a level was cleared).
    void Release();
    const std::vector<Audio3DSource*>& Sources() const { return _audio3DSources; }

    void LateStart() override {}

    // The template's values (scene values).
    float _templateMinDistance = 1.0f;
    float _templateMaxDistance = 500.0f;
    Engine::Audio::AudioGroupId _defaultAudioMixerGroup = Engine::Audio::AudioGroupId::FX;

  protected:
    void LateAwake() override;

  private:
    std::vector<Audio3DSource*> _audio3DSources;
};

}  // namespace MyManager::GameElement::Audio
