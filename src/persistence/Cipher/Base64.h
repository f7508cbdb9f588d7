#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MyManager::Utilities::Cipher {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks), as the core save file holds it.
class Base64 {
  public:
    static std::string Encode(std::string_view bytes);

    // Empty with `error` set when the text is not Base64. Blanks (space, tab, CR, LF) between the
    // characters are skipped, as hand-copied save files may carry them.
    static std::optional<std::string> Decode(std::string_view text, std::string& error);
};

}  // namespace MyManager::Utilities::Cipher
