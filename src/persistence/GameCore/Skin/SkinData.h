#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Utilities/SafeValue/SafeBool.h"
#include "persistence/GameCore/Skin/SkinElementData.h"
#include "platform/engine/JsonFields.h"

namespace MyManager::GameCore::Skin {

// The skin sub-record of the core save: the equipped and previewed skin, one entry per skin
// (by its index in the skin table), the all-skins purchase flag and the free-skin cycle.
class SkinData {
  public:
    using SafeBool = Utilities::SafeValue::SafeBool;
    static constexpr int kInitialCapacity = 50;

    // The skin manager's live record (null before it has started).
    static std::shared_ptr<SkinData> Instance();

    int _equipSkinIndex = 0;
    int _previewSkinIndex = 0;
    // Absent in a record that never had one (an older save may hold null here).
    std::optional<std::vector<SkinElementData>> _skinElementDatas = std::vector<SkinElementData>{};
    SafeBool _iapFullSkins = SafeBool(false);
    float _freeSkinProgress = 0.0f;
    float _freeSkinTime = 0.0f;
    int _freeSkinIndex = -1;

    int EquipSkinIndex() const { return _equipSkinIndex; }
    void SetEquipSkinIndex(int value) { _equipSkinIndex = value; }
    int PreviewSkinIndex() const { return _previewSkinIndex; }
    void SetPreviewSkinIndex(int value) { _previewSkinIndex = value; }
    float FreeSkinProgress() const { return _freeSkinProgress; }
    void SetFreeSkinProgress(float value) { _freeSkinProgress = value; }
    float FreeSkinTime() const { return _freeSkinTime; }
    int FreeSkinIndex() const { return _freeSkinIndex; }
    void SetFreeSkinIndex(int value) { _freeSkinIndex = value; }
    bool IapFullSkins() const { return static_cast<bool>(_iapFullSkins); }

    // The number of saved skin entries (0 without a list).
    int ElementCount() const {
        return _skinElementDatas ? static_cast<int>(_skinElementDatas->size()) : 0;
    }
    // The entry of a skin; null outside the list.
    SkinElementData* Element(int skinIndex) {
        if (skinIndex < 0 || skinIndex >= ElementCount()) {
            return nullptr;
        }
        return &(*_skinElementDatas)[static_cast<std::size_t>(skinIndex)];
    }
    const SkinElementData* Element(int skinIndex) const {
        return const_cast<SkinData*>(this)->Element(skinIndex);
    }

    LOTRIX_RECORD_FIELDS(_equipSkinIndex, _previewSkinIndex, _skinElementDatas, _iapFullSkins,
                         _freeSkinProgress, _freeSkinTime, _freeSkinIndex)
};

}  // namespace MyManager::GameCore::Skin
