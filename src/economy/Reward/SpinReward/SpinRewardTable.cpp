/*
 * Turns the wheel's JSON table into slots, or falls back to a fixed wheel of coins. Load fetches
 * the JSON and gives it to Parse, which stops at the first fault and returns its text; an empty
 * result means success. One fault rejects the whole table: Load then logs the reason and returns
 * BuiltIn, not the half-filled table.
 */
#include "economy/Reward/SpinReward/SpinRewardTable.h"

#include <nlohmann/json.hpp>

#include "economy/Reward/SpinReward/FreeSpinClock.h"
#include "economy/Reward/SpinReward/SpinPrizeDraw.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace MyManager::GameCore::Reward::SpinReward {

namespace {
constexpr int kLargestPrize = 1'000'000;
constexpr int kMostSlots = 24;
}  // namespace

SpinRewardTable SpinRewardTable::BuiltIn() {
    SpinRewardTable table;
    // Six slots of weight 1 give a weight sum of 6, so the prizes have equal odds.
    for (int amount : {50, 100, 150, 200, 300, 500}) {
        SpinRewardItem slot;
        slot._name = std::to_string(amount) + " coins";
        slot._icon = "coin";
        slot._ration = 1.0f;
        slot._financeValue = amount;
        table.slots.push_back(slot);
    }
    return table;
}

// `out` is filled along the way, so after an error it may hold part of the table and must be
// thrown away.
std::optional<std::string> SpinRewardTable::Parse(const nlohmann::json& table, SpinRewardTable& out,
                                                  const TableRow::SpriteCheck& spriteExists) {
    if (!table.is_object()) {
        return std::string("the table is not an object");
    }
    TableRow head(table, "the table", spriteExists);
    head.Whole("version", out.version, 0, 1'000'000);
    head.Text("freeSpinDuration", out.freeSpinDuration, false);
    head.Sprite("defaultIcon", out.defaultIcon, false);
    if (head.Error()) {
        return head.Error();
    }
    // This is the same reader the spin manager uses for its wait, so a text accepted here reads
    // there too.
    if (!FreeSpinClock::ParseDuration(out.freeSpinDuration)) {
        return "'freeSpinDuration' is \"" + out.freeSpinDuration +
               "\", not a time span such as \"1.00:00:00\" or \"04:00:00\"";
    }
    const auto list = table.find("slots");
    // The order of these tests matters: the iterator may be used only after it is known not to be
    // the end.
    if (list == table.end() || !list->is_array() || list->empty() ||
        list->size() > static_cast<std::size_t>(kMostSlots)) {
        return "'slots' is not a list of 1 to " + std::to_string(kMostSlots) + " slots";
    }
    // Slots already in `out` would otherwise stay in front of the ones read now.
    out.slots.clear();
    std::vector<float> weights;
    for (std::size_t i = 0; i < list->size(); ++i) {
        SpinRewardItem slot;
        TableRow row((*list)[i], "slot " + std::to_string(i), spriteExists);
        row.Text("name", slot._name, true);
        row.Sprite("icon", slot._icon, true);
        row.Number("ration", slot._ration, 0.0f, 1000.0f);
        row.Flag("isSkinReward", slot._isSkinReward);
        int currency = static_cast<int>(slot._financeType);
        row.Whole("financeType", currency, 0, Finance::kFinanceTypeCount - 1);
        // The currency is read as a plain number with its limits and then cast back; the slot is
        // kept only after the error check below.
        slot._financeType = static_cast<Finance::FinanceType>(currency);
        int amount = 0;
        row.Whole("financeValue", amount, 0, kLargestPrize);
        slot._financeValue = amount;
        if (row.Error()) {
            return row.Error();
        }
        weights.push_back(slot._ration);
        out.slots.push_back(std::move(slot));
    }
    // Single slots may have the weight 0, but with a sum of 0 the draw could give nothing but r =
    // 0, and SpinPrizeSlot would answer slot 0 each time.
    if (SpinWeightSum(weights) <= 0.0f) {
        return std::string("every slot has the weight 0: no slot could ever be won");
    }
    return std::nullopt;
}

SpinRewardTable SpinRewardTable::Load(std::string_view path) {
    const std::string name(path);
    const auto json = Engine::Resources::LoadJson(path);
    std::optional<std::string> error;
    SpinRewardTable table;
    if (json == nullptr) {
        error = "it is missing or is not valid JSON";
    } else {
        error = Parse(*json, table, SpriteExists);
    }
    if (error) {
        Engine::Debug::LogError("Prize wheel table \"" + name + "\": " + *error +
                                "; the wheel starts with plain coin prizes.");
        return BuiltIn();
    }
    return table;
}

}  // namespace MyManager::GameCore::Reward::SpinReward
