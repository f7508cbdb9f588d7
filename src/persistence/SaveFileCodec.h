#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MyManager::GameCore {

// What the data managers write into and read out of their files: the record's JSON text, as is
// ("SettingData.bin", "GameRemoteData.bin") or compressed ("GameCoreData.bin"), inside the save
// stream envelope.
class SaveFileCodec {
  public:
    enum class Payload { PlainText, CompressedText };

    // The file's bytes for a record's JSON text.
    static std::string Write(std::string_view json, Payload payload);

    // The JSON text held by a file's bytes. Empty with `error` empty when the file holds no text
    // (a root that is not a string, or an empty string): the manager starts a fresh record
    // without logging. Empty with `error` set when the file is unreadable (damaged stream, not
    // Base64, not DEFLATE data): the manager logs it.
    static std::optional<std::string> Read(std::string_view bytes, Payload payload,
                                           std::string& error);

    // Base64 of the raw DEFLATE data of the UTF-8 JSON text, and back (see DeflateCompression).
    static std::string EncodeCoreText(std::string_view json);
    static std::optional<std::string> DecodeCoreText(std::string_view text, std::string& error);
};

}  // namespace MyManager::GameCore
