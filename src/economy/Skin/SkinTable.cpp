/*
 * Turns the skin table's JSON into a SkinTable. Load fetches the JSON and hands it to Parse, which
 * reads the head and then one row per skin through TableRow and stops at the first row with a
 * fault. Load logs a fault and swaps in the built-in table, so its caller gets either a fully read
 * table or the single built-in skin, not a half-read one.
 */
#include "economy/Skin/SkinTable.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace MyManager::GameCore::Skin {

namespace {
// 1,073,741,823: twice this is 2,147,483,646, which still fits a 32-bit int.
constexpr int kLargestPrice = (1 << 30) - 1;
constexpr int kMostAdverts = 100;
}  // namespace

SkinTable SkinTable::BuiltIn() {
    SkinItemInfo classic;
    classic._name = "Classic";
    classic._lockIcon = "player_car";
    classic._unlockIcon = "player_car";
    classic._offIcon = "player_car";
    classic._onIcon = "player_car";
    classic.car = "player_car";
    classic._financePurchaseCost = 0;
    classic._isFreeSkin = false;
    classic._isSpinSkin = false;
    SkinTable table;
    table.skins.push_back(classic);
    table.unknownIcon = "lock";
    return table;
}

std::optional<std::string> SkinTable::Parse(const nlohmann::json& table, SkinTable& out,
                                            const TableRow::SpriteCheck& spriteExists) {
    if (!table.is_object()) {
        return std::string("the table is not an object");
    }
    TableRow head(table, "the table", spriteExists);
    // Set before the optional read, so a table that leaves the icon out keeps "lock".
    out.unknownIcon = "lock";
    head.Sprite("unknownIcon", out.unknownIcon, false);
    if (head.Error()) {
        return head.Error();
    }
    const auto list = table.find("skins");
    // The end check must come first, because the iterator may not be dereferenced without it. An
    // empty list is a fault too, so a parsed table has a skin 0.
    if (list == table.end() || !list->is_array() || list->empty()) {
        return std::string("'skins' is not a list of at least one skin");
    }
    out.skins.clear();
    // The place in the list becomes the skin's index, so a row inserted in the middle shifts the
    // index of the skins after it.
    for (std::size_t i = 0; i < list->size(); ++i) {
        SkinItemInfo info;
        TableRow row((*list)[i], "skin " + std::to_string(i), spriteExists);
        row.Text("name", info._name, true);
        row.Sprite("lockIcon", info._lockIcon, true);
        row.Sprite("unlockIcon", info._unlockIcon, true);
        row.Sprite("offIcon", info._offIcon, true);
        row.Sprite("onIcon", info._onIcon, true);
        // The car sprite falls back to the unlock icon, so this copy has to follow the unlockIcon
        // read and precede the optional car read.
        info.car = info._unlockIcon;
        row.Sprite("car", info.car, false);
        row.Flag("isFinancePurchase", info._isFinancePurchase);
        // Read as an int with the enum's bounds, and cast back only afterwards.
        int currency = static_cast<int>(info._financePurchaseType);
        row.Whole("financePurchaseType", currency, 0, Finance::kFinanceTypeCount - 1);
        info._financePurchaseType = static_cast<Finance::FinanceType>(currency);
        row.Whole("financePurchaseCost", info._financePurchaseCost, 0, kLargestPrice);
        row.Flag("isFreeSkin", info._isFreeSkin);
        row.Flag("isSpinSkin", info._isSpinSkin);
        row.Flag("isAdsSkin", info._isAdsSkin);
        row.Whole("adsSkin_Require", info._adsSkin_Require, 1, kMostAdverts);
        // One check after the reads covers the whole row. The rows before it are already in `out`,
        // which is why Load drops the table on an error.
        if (row.Error()) {
            return row.Error();
        }
        out.skins.push_back(std::move(info));
    }
    return std::nullopt;
}

SkinTable SkinTable::Load(std::string_view path) {
    const std::string name(path);
    const auto json = Engine::Resources::LoadJson(path);
    std::optional<std::string> error;
    SkinTable table;
    if (json == nullptr) {
        error = "it is missing or is not valid JSON";
    } else {
        error = Parse(*json, table, SpriteExists);
    }
    if (error) {
        Engine::Debug::LogError("Skin table \"" + name + "\": " + *error +
                                "; the game starts with the built-in skin only.");
        return BuiltIn();
    }
    return table;
}

}  // namespace MyManager::GameCore::Skin
