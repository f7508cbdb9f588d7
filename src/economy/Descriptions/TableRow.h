#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace MyManager::GameCore {

// Reads the fields of one row of a content table (the skins, the wheel's slots) and remembers
// the first fault, naming the row and the field, so a broken table is reported in words a
// designer can act on. A missing optional field keeps the value it had.
class TableRow {
  public:
    using SpriteCheck = std::function<bool(const std::string&)>;

    TableRow(const nlohmann::json& row, std::string where, const SpriteCheck& spriteExists)
        : row_(row), where_(std::move(where)), spriteExists_(spriteExists) {
        if (!row_.is_object()) {
            Fail("", "is not an object");
        }
    }

    void Text(const char* key, std::string& out, bool required);
    // A sprite name that must name a file among the sprites.
    void Sprite(const char* key, std::string& out, bool required);
    void Flag(const char* key, bool& out);
    void Whole(const char* key, int& out, int min, int max);
    void Number(const char* key, float& out, float min, float max);

    const std::optional<std::string>& Error() const { return error_; }

  private:
    const nlohmann::json* Find(const char* key, bool required);
    void Fail(const std::string& key, const std::string& what);

    const nlohmann::json& row_;
    std::string where_;
    const SpriteCheck& spriteExists_;
    std::optional<std::string> error_;
};

// Whether a sprite of that name is among the game's sprites.
bool SpriteExists(const std::string& name);

}  // namespace MyManager::GameCore
