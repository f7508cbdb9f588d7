#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace MyManager::Plugin::Ads {

// The id of a rewarded advert's name text: the same number on every run and every machine.
constexpr int RewardedIdOf(std::string_view name) {
    // 32-bit FNV-1a, folded into a non-negative int.
    unsigned int hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash & 0x7fffffffu);
}

// The rewarded adverts the game asks for, each known by an id that the panels pass to the ads
// manager and by which the manager pays out. An id is a fixed hash of its name text; ids are
// only ever compared with one another.
class AdsRewardedIDs {
  public:
    static constexpr int IdOf(std::string_view name) { return RewardedIdOf(name); }

    static constexpr int unlockPack_UnlockNow = RewardedIdOf("UnlockPack UnlockNow");
    static constexpr int play_SkipLevel = RewardedIdOf("Play SkipLevel");
    static constexpr int play_Hint = RewardedIdOf("Play Hint");
    static constexpr int wingame_ExtraFreeSkinProgress =
        RewardedIdOf("Wingame ExtraFreeSkinProgress");
    static constexpr int losegame_ExtraFreeSkinProgress =
        RewardedIdOf("Losegame ExtraFreeSkinProgress");
    static constexpr int endgame_BonusCoin = RewardedIdOf("Endgame BonusCoin");
    static constexpr int endgame_SkipLevel = RewardedIdOf("Endgame SkipLevel");
    static constexpr int freeSkin_Get = RewardedIdOf("FreeSkin Get");
    static constexpr int freeGift_Bonus = RewardedIdOf("FreeGift Bonus");
    static constexpr int spinReward_AdsSpin = RewardedIdOf("SpinReward AdsSpin");
    static constexpr int coinShop_FreeCoin = RewardedIdOf("CoinShop FreeCoin");
    static constexpr int skinShop_GetSkin = RewardedIdOf("SkinShop GetSkin");
    static constexpr int skinShop_FreeCoin = RewardedIdOf("SkinShop FreeCoin");

    // One rewarded advert: its id, its name text, who pays it (the panel or manager whose payout
    // handler runs) and the analytics event logged besides "ads_reward" (empty for none).
    struct Row {
        int id;
        std::string_view name;
        std::string_view payer;
        std::string_view extraEvent;
    };

    static std::span<const Row> Rows();
    // The row of an id; none for an id the game does not know.
    static std::optional<Row> Find(int rewardedId);
};

}  // namespace MyManager::Plugin::Ads
