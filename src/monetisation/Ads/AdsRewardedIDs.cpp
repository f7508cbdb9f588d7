/*
 * Keeps the fixed table of rewarded adverts and answers lookups in it. Ids come from the constants
 * in the class, so Find can match a requested id with the name, payer and extra event of its
 * advert. The table is built and checked while compiling, so nothing has to be set up before the
 * first lookup and nothing changes it afterwards.
 */
#include "monetisation/Ads/AdsRewardedIDs.h"

#include <algorithm>

namespace MyManager::Plugin::Ads {
namespace {

using Row = AdsRewardedIDs::Row;

constexpr Row kRows[] = {
    {AdsRewardedIDs::unlockPack_UnlockNow, "UnlockPack UnlockNow", "UIUnlockPackPopup", ""},
    {AdsRewardedIDs::play_SkipLevel, "Play SkipLevel", "UIPlayPanel", ""},
    {AdsRewardedIDs::play_Hint, "Play Hint", "UIPlayPanel", ""},
    {AdsRewardedIDs::wingame_ExtraFreeSkinProgress, "Wingame ExtraFreeSkinProgress",
     "UIWingamePanel", "ads_reward_inc_progress"},
    {AdsRewardedIDs::losegame_ExtraFreeSkinProgress, "Losegame ExtraFreeSkinProgress",
     "UILoseGamePanel", "ads_reward_inc_progress"},
    {AdsRewardedIDs::endgame_BonusCoin, "Endgame BonusCoin", "UIWingamePanel",
     "adsreward_bonus_endgame"},
    {AdsRewardedIDs::endgame_SkipLevel, "Endgame SkipLevel", "UILoseGamePanel", ""},
    {AdsRewardedIDs::freeSkin_Get, "FreeSkin Get", "UIFreeSkinPanel", ""},
    {AdsRewardedIDs::freeGift_Bonus, "FreeGift Bonus", "UIFreeGiftPopup",
     "adsreward_bonus_progress"},
    {AdsRewardedIDs::spinReward_AdsSpin, "SpinReward AdsSpin", "UISpinRewardPanel", ""},
    // The coin shop's free coins have no payout: watching pays nothing.
    {AdsRewardedIDs::coinShop_FreeCoin, "CoinShop FreeCoin", "", ""},
    {AdsRewardedIDs::skinShop_GetSkin, "SkinShop GetSkin", "SkinManager", ""},
    {AdsRewardedIDs::skinShop_FreeCoin, "SkinShop FreeCoin", "UISkinShopPanel",
     "adsreward_bonus_shopskin"},
};

// Every name hashes to its own id; a clash would pay one advert's reward for another.
constexpr bool IdsAreDistinct() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // Starting at i + 1 compares each pair once and never a row with itself, which would
        // always clash; 13 rows make 78 comparisons, all done by the compiler.
        for (std::size_t j = i + 1; j < std::size(kRows); ++j) {
            if (kRows[i].id == kRows[j].id) {
                return false;
            }
        }
    }
    return true;
}
static_assert(IdsAreDistinct());

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const AdsRewardedIDs::Row> AdsRewardedIDs::Rows() {
    return kRows;
}

std::optional<AdsRewardedIDs::Row> AdsRewardedIDs::Find(int rewardedId) {
    // Ids are distinct, so the first match is the only one.
    const auto found = std::find_if(std::begin(kRows), std::end(kRows),
                                    [rewardedId](const Row& row) { return row.id == rewardedId; });
    if (found == std::end(kRows)) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace MyManager::Plugin::Ads
