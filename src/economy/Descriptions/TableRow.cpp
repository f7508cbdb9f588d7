/*
 * Reads typed fields out of one JSON row, checking each value before it reaches the caller's
 * variable. The readers share one stored error: the first failure is kept, and later reads then do
 * nothing. A caller can therefore read a whole row in sequence and look at Error() once at the
 * end.
 */
#include "economy/Descriptions/TableRow.h"

#include <filesystem>

#include "platform/render/SpriteCache.h"

namespace MyManager::GameCore {

const nlohmann::json* TableRow::Find(const char* key, bool required) {
    // After a fault nothing more is looked up, so later outputs keep the values they had.
    if (error_ || !row_.is_object()) {
        return nullptr;
    }
    const auto found = row_.find(key);
    if (found == row_.end()) {
        if (required) {
            Fail(key, "is missing");
        }
        return nullptr;
    }
    return &*found;
}

void TableRow::Fail(const std::string& key, const std::string& what) {
    if (!error_) {
        // With where_ "row 3" and key "price" this gives "row 3 'price' is missing"; an empty key
        // leaves the quoted part out.
        error_ = where_ + (key.empty() ? "" : " '" + key + "'") + " " + what;
    }
}

void TableRow::Text(const char* key, std::string& out, bool required) {
    const nlohmann::json* value = Find(key, required);
    if (value == nullptr) {
        return;
    }
    // An empty string is a fault even for an optional field, and so is an explicit null, since the
    // key is present.
    if (!value->is_string() || value->get<std::string>().empty()) {
        Fail(key, "is " + value->dump() + ", not a text");
        return;
    }
    out = value->get<std::string>();
}

void TableRow::Sprite(const char* key, std::string& out, bool required) {
    // Starts from the current value, so when the field is absent the caller's default is what gets
    // checked against the sprites.
    std::string name = out;
    Text(key, name, required);
    if (error_ || name.empty()) {
        return;
    }
    if (spriteExists_ && !spriteExists_(name)) {
        Fail(key, "names the sprite \"" + name + "\", which is not among the sprites");
        return;
    }
    out = name;
}

void TableRow::Flag(const char* key, bool& out) {
    const nlohmann::json* value = Find(key, false);
    if (value == nullptr) {
        return;
    }
    if (!value->is_boolean()) {
        Fail(key, "is " + value->dump() + ", not true or false");
        return;
    }
    out = value->get<bool>();
}

void TableRow::Whole(const char* key, int& out, int min, int max) {
    const nlohmann::json* value = Find(key, false);
    if (value == nullptr) {
        return;
    }
    // A number written 3.0 is refused too, because the parser holds it as floating point. The
    // range is checked before the value is narrowed to int.
    if (!value->is_number_integer() || value->get<long long>() < min ||
        value->get<long long>() > max) {
        Fail(key, "is " + value->dump() + ", not a whole number from " + std::to_string(min) +
                      " to " + std::to_string(max));
        return;
    }
    out = static_cast<int>(value->get<long long>());
}

void TableRow::Number(const char* key, float& out, float min, float max) {
    const nlohmann::json* value = Find(key, false);
    if (value == nullptr) {
        return;
    }
    // The negated comparisons make NaN fail, which plain < and > tests would let through.
    if (!value->is_number() || !(value->get<double>() >= min) || !(value->get<double>() <= max)) {
        Fail(key, "is " + value->dump() + ", not a number from " + std::to_string(min) + " to " +
                      std::to_string(max));
        return;
    }
    out = value->get<float>();
}

// The sprites folder the drawing reads from.
bool SpriteExists(const std::string& name) {
    if (!Engine::Render::SpriteCache::IsValidName(name)) {
        return false;
    }
    // With an error code, a failed file query counts as "no such sprite" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(
        std::filesystem::path(LOTRIX_ASSETS_DIR) / "sprites" / (name + ".svg"), error);
}

}  // namespace MyManager::GameCore
