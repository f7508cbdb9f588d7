#pragma once

#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Skin {

// The saved state of one skin: owned or not, and the adverts watched towards an advert skin (1
// once the skin is owned).
class SkinElementData {
  public:
    bool _isUnlock = false;
    int _progress = 0;

    bool IsUnlock() const { return _isUnlock; }
    void SetIsUnlock(bool value) { _isUnlock = value; }
    int Progress() const { return _progress; }
    void SetProgress(int value) { _progress = value; }

    LOTRIX_RECORD_FIELDS(_isUnlock, _progress)
};

}  // namespace MyManager::GameCore::Skin
