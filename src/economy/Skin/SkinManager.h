#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Abstract/SingletonAbstract.h"
#include "core/Utilities/SafeValue/SafeInt.h"
#include "economy/Skin/SkinItemInfo.h"
#include "economy/Skin/SkinType.h"
#include "persistence/GameCore/Skin/SkinData.h"
#include "platform/engine/Event.h"

namespace MyManager::GameCore::Skin {

// Owns the player's car skins inside the core save record: which are owned, which is worn,
// which the shop previews, the advert progress of advert skins and the free skin that finished
// levels earn. A skin is its index in the skin table; skin 0 is always owned.
class SkinManager : public Abstract::SingletonAbstract<SkinManager> {
  public:
    using SafeInt = Utilities::SafeValue::SafeInt;

    // What the skins ask of the interface, which sits above them: set by the scene that builds
    // the panels. An empty hook is skipped.
    struct InterfaceHooks {
        std::function<void(const std::string& message)> notify;
        std::function<void(std::string_view key)> playSound;
        // Asks for the rewarded advert that pays OnAdsRewarded_GetSkin.
        std::function<void()> showGetSkinAdvert;
    };
    static void SetInterfaceHooks(InterfaceHooks hooks) { hooks_ = std::move(hooks); }

    // Raised whenever the worn or previewed skin, or what is owned, may have changed: the car
    // re-skins itself and the shop refreshes.
    static inline Engine::Event<> OnChangeSkin;

    static constexpr const char* kNotEnoughCoin = "Not enough coin!";
    static constexpr const char* kOnlyInEvents = "This skin is available only in Events";
    static constexpr const char* kOnlyInFinishLevels =
        "This skin is available only in Finish Levels";
    static constexpr const char* kOnlyInDailySpin = "This skin is available only in Daily Spin";
    static constexpr float kFreeSkinStep = 0.2f;

    ~SkinManager() override;
    void LateStart() override;
    bool IsInitialized() const { return _isInitialized; }

    // --- queries --------------------------------------------------------------------------
    // Within both the saved entries and the descriptions.
    bool IsAvaliableSkin(int skinIndex, SkinType skinType) const;
    const SkinItemInfo* GetSkinInfo(int skinIndex, SkinType skinType) const;
    bool IsUnlockSkin(int skinIndex, SkinType skinType) const;
    bool IsEquipSkin(int skinIndex, SkinType skinType) const;
    bool IsPreviewSkin(int skinIndex, SkinType skinType) const;
    bool IsUnlockAllSkin(SkinType skinType) const;
    bool IsUnlockAllFreeSkin(SkinType skinType) const;
    bool IsUnlockAllSpinSkin(SkinType skinType) const;
    int GetFreeSkinIndex() const;
    std::shared_ptr<SkinData> GetSkinData(SkinType skinType) const;
    const std::string& GetSkinUnknownIcon(SkinType skinType) const;
    // A skin other than skin 0, uniformly; 0 when the table has no other skin.
    int GetRandomSkinIndex(SkinType skinType) const;
    // The same, other than the worn skin too when there are at least 3 skins.
    int GetRandomAISkinIndex(SkinType skinType) const;
    // The sprite the player's car wears: the worn skin's unlock icon (empty without one).
    std::string EquippedCarSprite() const;
    int SkinCount() const { return static_cast<int>(_skinInfos.size()); }

    // --- changes --------------------------------------------------------------------------
    // Owns the skin and wears it at once.
    void UnlockSkin(int skinIndex, SkinType skinType);
    void EquipSkin(int skinIndex, SkinType skinType);
    void PreviewSkin(int skinIndex, SkinType skinType);
    void ResetSkinPreview();
    // The shop's buy button: coins, or an advert, or a notice of where the skin is found.
    void BuySkin(int skinIndex, SkinType skinType);
    // The "SkinShop GetSkin" advert has paid: one more advert towards the skin last asked for.
    void OnAdsRewarded_GetSkin();

    // --- the free skin --------------------------------------------------------------------
    void IncreaseFreeSkinProgress(SkinType skinType);
    void CheckFreeSkin(SkinType skinType);
    void RandomFreeSkinIndex(SkinType skinType);
    void UnlockFreeSkin();
    void ResetFreeSkin(SkinType skinType);
    void RandomFreeSkinType() { _freeSkinType = SkinType::Default; }
    void CheckFreeSkinType() {}
    SkinType FreeSkinType() const { return _freeSkinType; }
    // Picks the skin the wheel awards (it becomes the free-skin target); -1 when every wheel
    // skin is owned.
    int SetSpinSkin(SkinType skinType);

    // Set in the scene (the editor's values).
    std::vector<SkinItemInfo> _skinInfos;
    std::string _unknownIcon;

    std::shared_ptr<SkinData> SkinDataRecord() const { return _skinData; }
    int AdsSkinIndex() const { return _adsSkinIndex; }

    std::string TypeName() const override { return "SkinManager"; }

  protected:
    void LateAwake() override;

  private:
    // The locked skins of the table that `kind` accepts.
    std::vector<int> LockedSkins(bool (SkinItemInfo::*kind)() const) const;
    int DrawLocked(bool (SkinItemInfo::*kind)() const) const;
    void Notify(const std::string& message) const;
    void PlaySound(std::string_view key) const;
    void Changed() const;

    static inline InterfaceHooks hooks_;

    std::shared_ptr<SkinData> _skinData;
    bool _isInitialized = false;
    SkinType _freeSkinType = SkinType::Default;
    SafeInt _adsSkinIndex = 0;
    SkinType _adsSkinType = SkinType::Default;
};

}  // namespace MyManager::GameCore::Skin
