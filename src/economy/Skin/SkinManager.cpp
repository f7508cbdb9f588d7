/*
 * Keeps which skins are owned, worn, previewed and offered as the free skin, in a record shared
 * with the core save. LateStart takes or creates that record and fits it to the skin table; before
 * that no skin counts as available, and IsAvaliableSkin guards the lookups by index. Coin
 * purchases, completed advert progress and the free skin all end in UnlockSkin, which also puts
 * the skin on, renews the free-skin offer if needed and raises OnChangeSkin. Messages, sounds and
 * adverts go out through hooks.
 */
#include "economy/Skin/SkinManager.h"

#include <algorithm>
#include <cstdio>

#include "core/GameManager.h"
#include "economy/Finance/FinanceManager.h"
#include "persistence/GameCore/LiveRecord.h"
#include "persistence/GameCore/LiveSaveRecords.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "services/Analytics/GameAnalyticsManager.h"

namespace MyManager::GameCore::Skin {

namespace {

// "#00": at least two digits, a minus sign before them.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    // The width in %02d includes the sign, so -1 would come out as "-1"; written apart from its
    // sign it becomes "-01".
    if (value < 0) {
        std::snprintf(text, sizeof text, "-%02d", -value);
    }
    return text;
}

}  // namespace

SkinManager::~SkinManager() {
    LiveRecord<SkinData>::Release(this);
}

void SkinManager::LateAwake() {
    _isInitialized = false;
}

void SkinManager::LateStart() {
    auto core = LiveSaveRecords::CoreData();
    _skinData = core->_skinData;
    if (!_skinData) {
        _skinData = std::make_shared<SkinData>();
        _skinData->_iapFullSkins = SkinData::SafeBool(false);
        // -1 stands for "no skin on offer" wherever this index is read.
        _skinData->_freeSkinIndex = -1;
        core->_skinData = _skinData;
    }
    LiveRecord<SkinData>::Set(_skinData, this);
    if (!_skinData->_skinElementDatas) {
        _skinData->_skinElementDatas.emplace();
        _skinData->_skinElementDatas->reserve(SkinData::kInitialCapacity);
    }
    auto& entries = *_skinData->_skinElementDatas;
    // Entries past the table (skins a later version may bring back) are kept as they are.
    while (entries.size() < _skinInfos.size()) {
        entries.push_back({});
    }
    // With an empty table the loop above adds nothing, yet entry 0 must exist for the lines that
    // follow.
    if (entries.empty()) {
        entries.push_back({});
    }
    // Skin 0 is owned by everyone, so there is always an entry to fall back to.
    entries[0]._isUnlock = true;
    entries[0]._progress = 1;
    // Applied again at each start, so skins added to the table after the purchase are unlocked as
    // well.
    if (_skinData->IapFullSkins()) {
        for (auto& entry : entries) {
            entry._isUnlock = true;
            entry._progress = 1;
        }
    }
    // A worn skin that is no longer owned or no longer in the table falls back to skin 0.
    if (!IsUnlockSkin(_skinData->_equipSkinIndex, SkinType::Default)) {
        _skinData->_equipSkinIndex = 0;
    }
    // The draw must come after the unlocks above, since it picks among locked skins. It replaces
    // the saved offer, while the saved progress stays.
    RandomFreeSkinIndex(SkinType::Default);
    _freeSkinType = SkinType::Default;
    // A preview does not outlast the session: it starts again from the worn skin.
    _skinData->_previewSkinIndex = _skinData->_equipSkinIndex;
    _isInitialized = true;
    // Raised last, so listeners find the record complete and the manager initialized.
    Changed();
}

// --- queries -------------------------------------------------------------------------------

bool SkinManager::IsAvaliableSkin(int skinIndex, SkinType /*skinType*/) const {
    // Both limits are needed, because the record may be longer than the table: entries past the
    // table are kept but must not be used as skins.
    return _skinData != nullptr && skinIndex >= 0 && skinIndex < _skinData->ElementCount() &&
           skinIndex < SkinCount();
}

const SkinItemInfo* SkinManager::GetSkinInfo(int skinIndex, SkinType skinType) const {
    return IsAvaliableSkin(skinIndex, skinType) ? &_skinInfos[static_cast<size_t>(skinIndex)]
                                                : nullptr;
}

bool SkinManager::IsUnlockSkin(int skinIndex, SkinType skinType) const {
    return IsAvaliableSkin(skinIndex, skinType) && _skinData->Element(skinIndex)->_isUnlock;
}

bool SkinManager::IsEquipSkin(int skinIndex, SkinType skinType) const {
    return IsAvaliableSkin(skinIndex, skinType) && _skinData->_equipSkinIndex == skinIndex;
}

bool SkinManager::IsPreviewSkin(int skinIndex, SkinType skinType) const {
    return IsAvaliableSkin(skinIndex, skinType) && _skinData->_previewSkinIndex == skinIndex;
}

// An empty table counts as fully unlocked.
bool SkinManager::IsUnlockAllSkin(SkinType skinType) const {
    for (int i = 0; i < SkinCount(); ++i) {
        if (!IsUnlockSkin(i, skinType)) {
            return false;
        }
    }
    return true;
}

bool SkinManager::IsUnlockAllFreeSkin(SkinType /*skinType*/) const {
    return LockedSkins(&SkinItemInfo::IsFreeSkin).empty();
}

// Also true when the table has no wheel skins or the record is not there yet; the wheel then pays
// its amount and draws no skin.
bool SkinManager::IsUnlockAllSpinSkin(SkinType /*skinType*/) const {
    return LockedSkins(&SkinItemInfo::IsSpinSkin).empty();
}

int SkinManager::GetFreeSkinIndex() const {
    return _skinData != nullptr ? _skinData->_freeSkinIndex : -1;
}

std::shared_ptr<SkinData> SkinManager::GetSkinData(SkinType /*skinType*/) const {
    return _skinData;
}

const std::string& SkinManager::GetSkinUnknownIcon(SkinType /*skinType*/) const {
    return _unknownIcon;
}

int SkinManager::GetRandomSkinIndex(SkinType /*skinType*/) const {
    // With skin 0 alone there is nothing else to draw from.
    return SkinCount() < 2 ? 0 : Engine::Random::Range(1, SkinCount());
}

int SkinManager::GetRandomAISkinIndex(SkinType skinType) const {
    // Leaving out the worn skin needs at least three skins: with two and skin 1 worn, nothing
    // would be left to draw.
    if (SkinCount() < 3 || _skinData == nullptr) {
        return GetRandomSkinIndex(skinType);
    }
    // Skins 1 … count-1 without the worn one, drawn uniformly in one go.
    const int worn = _skinData->_equipSkinIndex;
    // Skin 0 is outside the draw anyway, so wearing it takes no choice away.
    const bool wornDrawable = worn >= 1 && worn < SkinCount();
    const int choices = SkinCount() - 1 - (wornDrawable ? 1 : 0);
    int pick = Engine::Random::Range(1, 1 + choices);
    // Stepping over the worn skin closes the gap in the numbers. With 5 skins and skin 2 worn
    // there are 3 choices, and the picks 1, 2, 3 become skins 1, 3, 4.
    if (wornDrawable && pick >= worn) {
        ++pick;
    }
    return pick;
}

std::string SkinManager::EquippedCarSprite() const {
    const SkinItemInfo* info =
        _skinData != nullptr ? GetSkinInfo(_skinData->_equipSkinIndex, SkinType::Default) : nullptr;
    if (info == nullptr) {
        return {};
    }
    // A skin without a car sprite of its own is shown with its shop icon.
    return info->Car().empty() ? info->UnlockIcon() : info->Car();
}

// `kind` is one of the yes/no getters of SkinItemInfo, such as IsFreeSkin. The availability test
// is not redundant: IsUnlockSkin is also false for a skin that is not available, which would then
// pass for a locked one.
std::vector<int> SkinManager::LockedSkins(bool (SkinItemInfo::*kind)() const) const {
    std::vector<int> locked;
    for (int i = 0; i < SkinCount(); ++i) {
        if ((_skinInfos[static_cast<size_t>(i)].*kind)() && IsAvaliableSkin(i, SkinType::Default) &&
            !IsUnlockSkin(i, SkinType::Default)) {
            locked.push_back(i);
        }
    }
    return locked;
}

// Uniform among the locked skins of the kind (the same odds as drawing any skin until one
// fits, without the endless loop when none does); -1 when there is none.
int SkinManager::DrawLocked(bool (SkinItemInfo::*kind)() const) const {
    const std::vector<int> locked = LockedSkins(kind);
    if (locked.empty()) {
        return -1;
    }
    // The upper bound is the list's size and is itself not drawn, so the result is a valid
    // position.
    return locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
}

// --- changes -------------------------------------------------------------------------------

void SkinManager::UnlockSkin(int skinIndex, SkinType skinType) {
    if (!IsAvaliableSkin(skinIndex, skinType)) {
        return;
    }
    SkinElementData* entry = _skinData->Element(skinIndex);
    entry->_isUnlock = true;
    entry->_progress = 1;
    _skinData->_equipSkinIndex = skinIndex;
    _skinData->_previewSkinIndex = skinIndex;
    // Must follow the unlock: the skin just gained may be the one on offer, and the check replaces
    // it only once it counts as owned.
    CheckFreeSkin(skinType);
    Changed();
}

void SkinManager::EquipSkin(int skinIndex, SkinType skinType) {
    if (!IsAvaliableSkin(skinIndex, skinType)) {
        return;
    }
    _skinData->_equipSkinIndex = skinIndex;
    _skinData->_previewSkinIndex = skinIndex;
    Changed();
}

// Leaves the worn skin alone, so ResetSkinPreview can go back to it.
void SkinManager::PreviewSkin(int skinIndex, SkinType skinType) {
    if (!IsAvaliableSkin(skinIndex, skinType)) {
        return;
    }
    _skinData->_previewSkinIndex = skinIndex;
    Changed();
}

void SkinManager::ResetSkinPreview() {
    if (_skinData != nullptr) {
        _skinData->_previewSkinIndex = _skinData->_equipSkinIndex;
        Changed();
    }
}

// The ways to get a skin are tried in a fixed order: coins, free skin, wheel, adverts. A skin
// flagged for several is handled by the first that fits, so one sold for coins never reaches the
// advert request.
void SkinManager::BuySkin(int skinIndex, SkinType skinType) {
    const SkinItemInfo* info = GetSkinInfo(skinIndex, skinType);
    if (info == nullptr || IsUnlockSkin(skinIndex, skinType)) {
        return;
    }
    if (info->IsFinancePurchase()) {
        auto* finance = Finance::FinanceManager::Instance();
        // The cost must be taken before the skin is given. A refused payment and a missing finance
        // manager both end in the same notice, with nothing unlocked.
        if (finance != nullptr &&
            finance->DecreaseFinance(info->FinancePurchaseType(), info->FinancePurchaseCost())) {
            PlaySound("Coin Purchase");
            UnlockSkin(skinIndex, skinType);
            GameAnalytics::GameAnalyticsManager::LogEvent("shop_skin_money_0_" +
                                                          TwoDigits(skinIndex));
            GameManager::SaveGameData_Handle();
            return;
        }
        Notify(kNotEnoughCoin);
        return;
    }
    if (info->IsFreeSkin()) {
        Notify(info->IsSpinSkin() ? kOnlyInEvents : kOnlyInFinishLevels);
        return;
    }
    if (info->IsSpinSkin()) {
        Notify(kOnlyInDailySpin);
        return;
    }
    if (!info->IsAdsSkin()) {
        Notify(kOnlyInEvents);
        return;
    }
    // Only an advert request names the skin its payout goes to: a tap on another skin's buy
    // button in the meantime must not take this skin's progress.
    _adsSkinIndex = skinIndex;
    _adsSkinType = skinType;
    if (hooks_.showGetSkinAdvert) {
        hooks_.showGetSkinAdvert();
    } else {
        Engine::Debug::LogWarning("SkinManager: no advert to show for skin " +
                                  std::to_string(skinIndex));
    }
}

void SkinManager::OnAdsRewarded_GetSkin() {
    const int skinIndex = _adsSkinIndex;
    const SkinItemInfo* info = GetSkinInfo(skinIndex, _adsSkinType);
    // If the skin was gained in some other way while the advert ran, its entry is left as it is;
    // the event and the sound still follow.
    if (info != nullptr && !IsUnlockSkin(skinIndex, _adsSkinType)) {
        SkinElementData* entry = _skinData->Element(skinIndex);
        // A negative stored progress counts as 0. With a requirement of 5 and a progress of 0, the
        // fifth advert brings it to 5 and unlocks the skin.
        entry->_progress = std::max(entry->_progress, 0) + 1;
        if (entry->_progress >= info->AdsSkin_Require()) {
            UnlockSkin(skinIndex, _adsSkinType);
        }
    }
    GameAnalytics::GameAnalyticsManager::LogEvent(
        "shop_skin_ads_" + std::to_string(static_cast<int>(_adsSkinType) - 1) + "_" +
        TwoDigits(skinIndex));
    // Needed for an advert that adds progress without unlocking, as UnlockSkin raises the change
    // itself.
    Changed();
    PlaySound("Progress Bonus");
}

// --- the free skin -------------------------------------------------------------------------

void SkinManager::IncreaseFreeSkinProgress(SkinType skinType) {
    if (_skinData == nullptr) {
        return;
    }
    _skinData->_freeSkinProgress += kFreeSkinStep;
    // Five steps of 0.2 add up to a little under 1 in floats; the fifth fills the bar.
    if (_skinData->_freeSkinProgress >= 1.0f - 1e-4f) {
        // The bar is held at 1, so further steps leave it full. Nothing is unlocked here:
        // UnlockFreeSkin does that and empties the bar.
        _skinData->_freeSkinProgress = 1.0f;
        CheckFreeSkin(skinType);
    }
}

// Keeps the offer steady: a skin that is still locked and in the table stays on offer, and a new
// one is drawn only when it no longer fits. Once no free skin is locked, the offer is cleared to
// -1.
void SkinManager::CheckFreeSkin(SkinType skinType) {
    if (_skinData == nullptr) {
        return;
    }
    if (IsUnlockAllFreeSkin(skinType)) {
        _skinData->_freeSkinIndex = -1;
        return;
    }
    const int current = _skinData->_freeSkinIndex;
    if (IsAvaliableSkin(current, skinType) && !IsUnlockSkin(current, skinType)) {
        return;
    }
    _skinData->_freeSkinIndex = DrawLocked(&SkinItemInfo::IsFreeSkin);
}

// Draws without regard to the present offer, unlike CheckFreeSkin. DrawLocked's -1 for an empty
// list is stored as it is and means no offer.
void SkinManager::RandomFreeSkinIndex(SkinType /*skinType*/) {
    if (_skinData != nullptr) {
        _skinData->_freeSkinIndex = DrawLocked(&SkinItemInfo::IsFreeSkin);
    }
}

void SkinManager::UnlockFreeSkin() {
    if (_skinData == nullptr) {
        return;
    }
    if (_skinData->_freeSkinIndex != -1) {
        UnlockSkin(_skinData->_freeSkinIndex, _freeSkinType);
    }
    // Runs even with nothing on offer, so the progress goes back to 0 and a new draw is made
    // either way.
    ResetFreeSkin(_freeSkinType);
}

void SkinManager::ResetFreeSkin(SkinType skinType) {
    if (_skinData == nullptr) {
        return;
    }
    _skinData->_freeSkinProgress = 0.0f;
    _skinData->_freeSkinTime += 1.0f;
    RandomFreeSkinIndex(skinType);
    _freeSkinType = SkinType::Default;
}

// Draws a locked wheel skin and puts it in the place of the free-skin offer, where UnlockFreeSkin
// finds it. With none left it returns -1 and the offer stays. A pick of 0 or more also proves the
// record exists, since LockedSkins lists available skins only.
int SkinManager::SetSpinSkin(SkinType /*skinType*/) {
    const int pick = DrawLocked(&SkinItemInfo::IsSpinSkin);
    if (pick >= 0) {
        _skinData->_freeSkinIndex = pick;
    }
    return pick;
}

// --- hooks ---------------------------------------------------------------------------------

void SkinManager::Notify(const std::string& message) const {
    if (hooks_.notify) {
        hooks_.notify(message);
    } else {
        // Without a hook the message still reaches the log.
        Engine::Debug::Log("SkinManager: " + message);
    }
}

void SkinManager::PlaySound(std::string_view key) const {
    if (hooks_.playSound) {
        hooks_.playSound(key);
    }
}

void SkinManager::Changed() const {
    OnChangeSkin.Raise();
}

}  // namespace MyManager::GameCore::Skin
